#include "ui/gear/find_search.h"

#include <QtConcurrent/QtConcurrentRun>

namespace velra::ui::gear {

FindSearch::FindSearch(Function search, QObject* parent)
    : QObject(parent), search_(std::move(search)) {
    connect(&watcher_, &QFutureWatcherBase::finished, this, &FindSearch::Finished);
}

void FindSearch::Request(const velra::gear::FindInputs& inputs) {
    if (wanted_ == inputs) return;
    wanted_ = inputs;
    if (!running_) Start();
}

void FindSearch::Start() {
    running_ = wanted_;
    // The task holds copies of the function and the inputs: it may outlive
    // the window, and the catalogues it reads are constant data.
    watcher_.setFuture(QtConcurrent::run(search_, *running_));
}

void FindSearch::Withdraw() { wanted_.reset(); }

void FindSearch::Finished() {
    const velra::gear::FindInputs searched = *running_;
    running_.reset();
    if (!wanted_) return;
    if (searched != *wanted_) return Start();
    emit Found(searched, watcher_.result());
}

}  // namespace velra::ui::gear
