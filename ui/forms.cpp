#include "forms.h"

#include "aboutform.h"
#include "customsizeform.h"
#include "display.h"
#include "helpform.h"
#include "hiform.h"
#include "mainform.h"
#include "nameform.h"
#include "suckform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace tubix {

TMainForm* MainForm = nullptr;
TCustomSizeForm* CustomSizeForm = nullptr;
THiForm* HiForm = nullptr;
TNameForm* NameForm = nullptr;
TAboutForm* AboutForm = nullptr;
THelpForm* HelpForm = nullptr;
TSuckForm* SuckForm = nullptr;

namespace {

template <typename Form> Form* Create(std::unique_ptr<Form>& owner, Form*& instance) {
    owner = std::make_unique<Form>();
    instance = owner.get();
    return instance;
}

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace

// Builds the dialogs once the board's first paint has reached the screen, or at the first input,
// whichever comes first.
class Forms::DialogBuilder : public QObject {
  public:
    explicit DialogBuilder(Forms& forms) : forms_(forms) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DialogBuilder() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == MainForm->Display && event->type() == QEvent::Paint)
            // Queued, so that the frame being painted is shown first.
            QTimer::singleShot(0, this, [this] { Build(); });
        else if (IsInput(event->type()))
            Build();
        return false;
    }

  private:
    void Build() {
        QCoreApplication::instance()->removeEventFilter(this);
        forms_.CreateDialogs();
    }

    Forms& forms_;
};

Forms::Forms(DialogTiming timing) {
    Create(main_, MainForm);
    if (timing == DialogTiming::AfterFirstFrame)
        builder_ = std::make_unique<DialogBuilder>(*this);
    else
        CreateDialogs();
}

void Forms::CreateDialogs() {
    if (customSize_) return;
    Create(customSize_, CustomSizeForm);
    Create(hi_, HiForm);
    Create(name_, NameForm);
    Create(about_, AboutForm);
    Create(help_, HelpForm);
    Create(suck_, SuckForm);
}

Forms::~Forms() {
    builder_.reset();
    SuckForm = nullptr;
    HelpForm = nullptr;
    AboutForm = nullptr;
    NameForm = nullptr;
    HiForm = nullptr;
    CustomSizeForm = nullptr;
    MainForm = nullptr;
    suck_.reset();
    help_.reset();
    about_.reset();
    name_.reset();
    hi_.reset();
    customSize_.reset();
    main_.reset();
}

} // namespace tubix
