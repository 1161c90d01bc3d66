/*
 * Builds a Drivetrain from the main window by reading control texts only. The checked radio
 * buttons pick the front and rear preset tables, and their field lists name the controls that are
 * read. The texts are joined with "-". No spin value is read, so nothing in the window is
 * repaired.
 */
#include "core/main_window/drivetrain.h"

#include "core/common/number_text.h"
#include "core/main_window/presets.h"

#include <algorithm>
#include <vector>

namespace velra {

namespace {

std::vector<std::string> Texts(FormControls& controls, std::span<const Control> fields) {
    std::vector<std::string> texts;
    for (const Control c : fields) texts.push_back(controls.text(c));
    return texts;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) joined += '-';
        joined += texts[i];
    }
    return joined;
}

}  // namespace

Drivetrain ReadDrivetrain(FormControls& controls) {
    const PresetTable& front =
        controls.checked(Control::RadioButton1) ? kTriplePresets : kDoublePresets;
    const PresetTable& rear = controls.checked(Control::RadioButton3)   ? kCassette9Presets
                              : controls.checked(Control::RadioButton4) ? kCassette8Presets
                                                                        : kCassette7Presets;
    std::vector<std::string> sprockets = Texts(controls, rear.fields);
    // Sorting needs every text to parse, since the comparator dereferences each optional; one
    // non-number keeps the fields' own order.
    const bool allNumbers = std::all_of(sprockets.begin(), sprockets.end(), [](const auto& text) {
        return IntegerFromText(text).has_value();
    });
    if (allNumbers) {
        // Numeric order, not text order: "9" and "10" give "9-10".
        std::sort(sprockets.begin(), sprockets.end(), [](const auto& a, const auto& b) {
            return *IntegerFromText(a) < *IntegerFromText(b);
        });
    }
    return {Joined(Texts(controls, front.fields)), Joined(sprockets), controls.text(Control::Edit1),
            controls.text(Control::Edit2)};
}

}  // namespace velra
