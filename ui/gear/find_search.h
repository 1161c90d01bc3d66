#pragma once
// The drivetrain search off the window's thread: the whole catalogue takes a
// few milliseconds in a release build and many times that in a debug one,
// and typing must never wait for it. One search runs at a time; inputs that
// come while it runs wait for it and replace each other, and a search whose
// inputs were superseded finishes unseen, so that a result never replaces
// that of newer inputs.
#include "core/gear/find/find.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <optional>

namespace velra::ui::gear {

class FindSearch : public QObject {
    Q_OBJECT
  public:
    using Function = std::function<velra::gear::FindResult(const velra::gear::FindInputs&)>;

    // `search` runs on a thread of the pool; the finder's by default.
    explicit FindSearch(Function search, QObject* parent = nullptr);

    // `inputs` must pass Validate. Nothing happens for the inputs last asked.
    void Request(const velra::gear::FindInputs& inputs);
    // A search runs, or waits for the running one.
    bool Busy() const { return running_.has_value(); }

  signals:
    // On the window's thread, for the latest inputs asked only.
    void Found(const velra::gear::FindInputs& inputs, const velra::gear::FindResult& result);

  private:
    void Start();
    void Finished();

    Function search_;
    QFutureWatcher<velra::gear::FindResult> watcher_;
    std::optional<velra::gear::FindInputs> wanted_;
    std::optional<velra::gear::FindInputs> running_;
};

}  // namespace velra::ui::gear
