#pragma once
// Widget-test support: every test runs on the offscreen platform with the C
// locale, and a modal box that a test did not announce fails the test and is
// closed instead of hanging the run.
#include <QWidget>

#include <functional>

namespace velra::test {

// Answers the next modal box that opens: `answer` gets the box and must close
// it (a key press, a click, close()). A test that expects a box and sees
// none fails at its end.
void ExpectModal(std::function<void(QWidget*)> answer);

// Number of announced boxes that have not opened yet.
int PendingModals();

}  // namespace velra::test
