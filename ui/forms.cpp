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

template <typename Form> Form* Create(std::unique_ptr<Form>& owner, Form*& instance) {
    owner = std::make_unique<Form>();
    instance = owner.get();
    return instance;
}

} // namespace

Forms::Forms() {
    Create(main_, MainForm);
    Create(customSize_, CustomSizeForm);
    Create(hi_, HiForm);
    Create(name_, NameForm);
    Create(about_, AboutForm);
    Create(help_, HelpForm);
    Create(suck_, SuckForm);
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
