#include "forms.h"

#include "aboutform.h"
#include "customsizeform.h"
#include "helpform.h"
#include "hiform.h"
#include "mainform.h"
#include "nameform.h"
#include "suckform.h"

namespace tubix {

TMainForm* MainForm = nullptr;
TCustomSizeForm* CustomSizeForm = nullptr;
THiForm* HiForm = nullptr;
TNameForm* NameForm = nullptr;
TAboutForm* AboutForm = nullptr;
THelpForm* HelpForm = nullptr;
TSuckForm* SuckForm = nullptr;

namespace {

// The dialogs are opened over the main window, which the window manager keeps below them and
// gives the keyboard back to when they close.
template <typename Form>
Form* Create(std::unique_ptr<Form>& owner, Form*& instance, QWidget* parent = nullptr) {
    owner = std::make_unique<Form>(parent);
    instance = owner.get();
    return instance;
}

} // namespace

Forms::Forms() {
    Create(main_, MainForm);
    Create(customSize_, CustomSizeForm, MainForm);
    Create(hi_, HiForm, MainForm);
    Create(name_, NameForm, MainForm);
    Create(about_, AboutForm, MainForm);
    Create(help_, HelpForm, MainForm);
    Create(suck_, SuckForm, MainForm);
}

Forms::~Forms() {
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
