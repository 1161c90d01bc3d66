#pragma once
// The drivetrain search off the window's thread: the whole catalogue takes a
// few milliseconds in a release build and many times that in a debug one,
// and typing must never wait for it. One search runs at a time; inputs that
// come while it runs wait for it and replace each other, and a search whose
// inputs were superseded or withdrawn finishes unseen, so that a result never
// replaces that of newer inputs nor comes back after they were refused.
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
    // No result is wanted any more: a search that runs finishes unseen, and
    // the next Request searches even for the inputs asked before.
    void Withdraw();
    // A search runs, or waits for the running one.
    bool Busy() const { return running_.has_value(); }

  signals:
    // On the window's thread, for the latest inputs asked only, and only
    // while they are not withdrawn.
    void Found(const velra::gear::FindInputs& inputs, const velra::gear::FindResult& result);

  private:
    void Start();
    void Finished();

    Function search_;
    QFutureWatcher<velra::gear::FindResult> watcher_;
    // None once withdrawn.
    std::optional<velra::gear::FindInputs> wanted_;
    std::optional<velra::gear::FindInputs> running_;
};

}  // namespace velra::ui::gear
