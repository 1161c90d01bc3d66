#pragma once
// Counts the events of one kind that reach the widgets it watches, and runs
// the event loop until nothing is left to do.
#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QObject>

#include <map>

namespace velra::ui {

class EventCounter : public QObject {
  public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}

    void Watch(QObject& object) { object.installEventFilter(this); }
    int Of(const QObject& object) const {
        const auto found = counts_.find(&object);
        return found == counts_.end() ? 0 : found->second;
    }
    void Clear() { counts_.clear(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) ++counts_[watched];
        return false;
    }

  private:
    QEvent::Type type_;
    std::map<const QObject*, int> counts_;
};

// One round of the event loop leaves what its events posted for the next:
// a layout request per level of nesting, a view's zero-time timers.
inline void RunUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

}  // namespace velra::ui
