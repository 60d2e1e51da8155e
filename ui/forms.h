#pragma once

#include <memory>

namespace tubix {

class TMainForm;
class TCustomSizeForm;
class THiForm;
class TNameForm;
class TAboutForm;
class THelpForm;
class TSuckForm;

// The program's seven windows, each created once for the whole run.
extern TMainForm* MainForm;
extern TCustomSizeForm* CustomSizeForm;
extern THiForm* HiForm;
extern TNameForm* NameForm;
extern TAboutForm* AboutForm;
extern THelpForm* HelpForm;
extern TSuckForm* SuckForm;

// When the six dialogs are built: together with the main window, or just after the main
// window's first frame, which brings the board to the screen sooner. Input that reaches the
// program before then builds them at once, so no command ever finds a dialog missing.
enum class DialogTiming { WithMainWindow, AfterFirstFrame };

// Creates the windows in the program's order, main window first, and frees them again, in the
// opposite order, when it goes out of scope.
class Forms {
  public:
    explicit Forms(DialogTiming timing = DialogTiming::WithMainWindow);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

  private:
    class DialogBuilder;

    void CreateDialogs();

    std::unique_ptr<DialogBuilder> builder_;
    std::unique_ptr<TMainForm> main_;
    std::unique_ptr<TCustomSizeForm> customSize_;
    std::unique_ptr<THiForm> hi_;
    std::unique_ptr<TNameForm> name_;
    std::unique_ptr<TAboutForm> about_;
    std::unique_ptr<THelpForm> help_;
    std::unique_ptr<TSuckForm> suck_;
};

} // namespace tubix
