#include "radiogroup.h"

namespace tubix {

RadioGroup::RadioGroup(QObject* parent) : QObject(parent), group_(new QActionGroup(this)) {
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

void RadioGroup::Add(QAction* item, std::function<void()> command) {
    item->setCheckable(true);
    group_->addAction(item);
    connect(item, &QAction::triggered, this, [this, command = std::move(command)] {
        // Qt has already moved the mark to the chosen item; put it back before the command runs.
        if (checked_)
            checked_->setChecked(true);
        command();
    });
}

void RadioGroup::Check(QAction* item) {
    item->setChecked(true);
    checked_ = item;
}

} // namespace tubix
