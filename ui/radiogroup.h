#pragma once

#include <QActionGroup>

#include <functional>

namespace tubix {

// A group of menu items of which exactly one carries the check mark. Choosing an item does not
// move the mark by itself: the item's command decides (a cancelled dialog, an item that was
// already checked or a failed load leave it or move it elsewhere), and checks through Check().
class RadioGroup : public QObject {
    Q_OBJECT

  public:
    explicit RadioGroup(QObject* parent);

    void Add(QAction* item, std::function<void()> command);
    void Check(QAction* item);
    QAction* Checked() const { return checked_; }

  private:
    QActionGroup* group_;
    QAction* checked_ = nullptr;
};

} // namespace tubix
