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

// Creates the windows in the program's order, main window first, and frees them again, in the
// opposite order, when it goes out of scope.
class Forms {
  public:
    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

  private:
    std::unique_ptr<TMainForm> main_;
    std::unique_ptr<TCustomSizeForm> customSize_;
    std::unique_ptr<THiForm> hi_;
    std::unique_ptr<TNameForm> name_;
    std::unique_ptr<TAboutForm> about_;
    std::unique_ptr<THelpForm> help_;
    std::unique_ptr<TSuckForm> suck_;
};

} // namespace tubix
