#include "ui/gear/tyre_box.h"

#include "core/gear/setup_text.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velra::ui::gear {

using velra::gear::TyreSize;

TyreBox::TyreBox(QComboBox& box, QLabel& message, char separator)
    : QObject(&box), box_(box), message_(message), separator_(separator) {
    box_.setEditable(true);
    // What the rider types stays as typed: no completion puts another size
    // in its place, and Enter adds no entry to the list.
    box_.setCompleter(nullptr);
    box_.setInsertPolicy(QComboBox::NoInsert);
    // The box takes the focus and hands its keys to its text, so the text is
    // no Tab stop of its own. (Without any focus of its own the text would
    // take the box's access key with it.)
    box_.lineEdit()->setFocusPolicy(Qt::ClickFocus);
    // The entries stand in the catalogue's order, so an entry's position is
    // the size's place in Tyres().
    for (const velra::gear::Tyre& tyre : velra::gear::Tyres()) box_.addItem(Caption(tyre));
    LookLikeProblemMessage(&message_);
    message_.setWordWrap(true);
    message_.setVisible(false);

    connect(box_.lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(box_.lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!typed_) return;
        // What the core makes of it is shown next, even the choice shown now.
        typed_ = false;
        shown_.reset();
        emit TextTyped(box_.currentText());
    });
    connect(&box_, &QComboBox::activated, this, [this](int index) {
        if (index < 0) return;
        const velra::gear::Tyre& tyre = velra::gear::Tyres()[static_cast<std::size_t>(index)];
        emit SizeChosen({tyre.widthMm, tyre.bsdMm});
    });
}

QString TyreBox::MillimetreText(int circumferenceMm) const {
    return ToQString(velra::gear::SetupValueText(velra::gear::SetupField::Circumference,
                                                 circumferenceMm, separator_));
}

QString TyreBox::Caption(const velra::gear::Tyre& tyre) const {
    return Tr("%1   %2 mm")
        .arg(ToQString(velra::gear::Label(tyre)), MillimetreText(velra::gear::Circumference(tyre)));
}

void TyreBox::Show(const std::optional<TyreSize>& size, int circumferenceMm) {
    // Typing in the box is the rider's until they are done with it.
    if (typed_ && box_.hasFocus()) return;
    const auto shown = std::pair(size, circumferenceMm);
    if (!typed_ && shown_ == shown) return;
    shown_ = shown;
    ShowChoice(circumferenceMm);
}

void TyreBox::ShowTyped(const QString& text, const QString& problem) {
    if (box_.currentText() != text) box_.setEditText(text);
    ShowProblem(problem);
}

void TyreBox::ShowChoice(int circumferenceMm) {
    typed_ = false;
    ShowProblem({});
    const std::optional<TyreSize>& chosen = shown_->first;
    if (!chosen) {
        box_.setCurrentIndex(-1);
        box_.setEditText(Tr("(周長を直接入力: %1 mm)").arg(MillimetreText(circumferenceMm)));
        return;
    }
    const auto tyres = velra::gear::Tyres();
    if (const velra::gear::Tyre* listed = velra::gear::FindTyre(chosen->widthMm, chosen->bsdMm)) {
        const int index = static_cast<int>(listed - tyres.data());
        box_.setCurrentIndex(index);
        // Over text typed while the entry stayed current, too.
        box_.setEditText(box_.itemText(index));
        return;
    }
    box_.setCurrentIndex(-1);
    box_.setEditText(Caption(velra::gear::TyreOfSize(chosen->widthMm, chosen->bsdMm)));
}

void TyreBox::ShowProblem(const QString& problem) {
    message_.setText(problem);
    message_.setVisible(!problem.isEmpty());
    // A screen reader says the problem with the box.
    box_.setAccessibleDescription(problem);
    LookLikeProblem(&box_, !problem.isEmpty());
}

}  // namespace velra::ui::gear
