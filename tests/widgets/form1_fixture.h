#pragma once
// A shown main window with accessors by control name, for widget tests.
#include "ui/common/utf8_text.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/form_widgets.h"
#include "ui/main_window/spin_field.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace velra::test {

// Base is the test's gtest fixture; the window is built after it, so a base
// that sets a locale has it in force when the window starts.
template <class Base>
class Form1Fixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <class T = QWidget>
    T* W(Control c) {
        auto* w = qobject_cast<T*>(form.ControlWidget(c));
        EXPECT_NE(w, nullptr) << ControlName(c);
        return w;
    }
    std::string Text(Control c) {
        if (auto* edit = qobject_cast<QLineEdit*>(form.ControlWidget(c)))
            return ui::ToUtf8(edit->text());
        return ui::ToUtf8(W<QLabel>(c)->text());
    }
    int Value(Control c) { return W<ui::TSpinField>(c)->Value(); }
    int Selected(Control list) { return W<ui::TListBox>(list)->ItemIndex(); }
    void ClickRow(Control list, int row) {
        auto* box = W<ui::TListBox>(list);
        const QRect r = box->visualItemRect(box->item(row));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, r.center());
    }

    ui::TForm1 form;
};

using Form1Test = Form1Fixture<::testing::Test>;

}  // namespace velra::test
