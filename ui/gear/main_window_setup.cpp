/*
 * Reads the main window's set-up from its controls' texts. The radio buttons choose which preset
 * table's fields are read for the front and for the rear. The chainring texts are joined with
 * hyphens as they stand. The sprocket texts are sorted numerically when every one is a whole
 * number. Circumference and speed are kept only when they fall inside the gear table's ranges.
 */
#include "ui/gear/main_window_setup.h"

#include "core/gear/setup.h"
#include "core/main_window/presets.h"
#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>

namespace velra::ui::gear {

namespace {

using velra::Control;

QString TextOf(const TForm1& form1, Control c) {
    return qobject_cast<const QLineEdit*>(form1.ControlWidget(c))->text();
}

bool Checked(const TForm1& form1, Control c) {
    return qobject_cast<const QAbstractButton*>(form1.ControlWidget(c))->isChecked();
}

// The texts of the fields that a mode shows; the modes' preset tables list
// exactly those fields.
QStringList Texts(const TForm1& form1, std::span<const Control> fields) {
    QStringList texts;
    for (Control c : fields) texts << TextOf(form1, c);
    return texts;
}

// Returns the text unchanged rather than the number. For example, the speed "30" is checked as 30
// × 1000 = 30000 against kSpeedMilli. An empty or fractional text such as "30.5" fails toInt and
// gives nullopt.
std::optional<QString> NumberIn(const QString& text, velra::gear::IntRange range, int scale) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || !range.contains(n * scale)) return std::nullopt;
    return text;
}

}  // namespace

MainWindowSetup ReadMainWindowSetup(const TForm1& form1) {
    MainWindowSetup setup;
    // Radio button 1 selects the triple presets; otherwise the double presets are used.
    const PresetTable& front =
        Checked(form1, Control::RadioButton1) ? kTriplePresets : kDoublePresets;
    // Radio button 3 selects the 9-sprocket presets and button 4 the 8-sprocket ones; otherwise
    // the 7-sprocket presets are used.
    const PresetTable& rear = Checked(form1, Control::RadioButton3)   ? kCassette9Presets
                              : Checked(form1, Control::RadioButton4) ? kCassette8Presets
                                                                      : kCassette7Presets;
    setup.chainrings = Texts(form1, front.fields).join(QLatin1Char('-'));
    QStringList sprockets = Texts(form1, rear.fields);
    // If any text is not a whole number, the field order is kept, so "23-12-x" stays as typed.
    const bool allNumbers = std::all_of(sprockets.begin(), sprockets.end(), [](const QString& t) {
        bool ok = false;
        t.toInt(&ok);
        return ok;
    });
    if (allNumbers) {
        // The comparison is numeric, so "9" sorts before "11".
        std::sort(sprockets.begin(), sprockets.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    }
    setup.sprockets = sprockets.join(QLatin1Char('-'));
    // With a scale of 1 the typed millimetres are checked as they are.
    setup.circumference = NumberIn(TextOf(form1, Control::Edit1), velra::gear::kCircumferenceMm, 1);
    // The main window's speed is whole km/h; the set-up keeps thousandths.
    setup.speed = NumberIn(TextOf(form1, Control::Edit2), velra::gear::kSpeedMilli, 1000);
    return setup;
}

}  // namespace velra::ui::gear
