#pragma once
// A shown main window with accessors by control name, for widget tests.
#include "ui/form1.h"
#include "ui/form_widgets.h"
#include "ui/spin_field.h"
#include "ui/utf8_text.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace velra::test {

class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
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

}  // namespace velra::test
