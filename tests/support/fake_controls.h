#pragma once
// In-memory controls of the main window for core tests. They keep the same
// event rules as the Qt window: a changing write to a spin field or to Edit1
// runs its change handler at once, an unchanged write runs nothing, list
// selections and radio states set from code run nothing.
#include "core/main_window/controls.h"
#include "core/main_window/handlers.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velra::test {

class FakeForm : public FormControls {
  public:
    // Loads the stored start state (no handler runs) with its numbers in the
    // locale's separator, as the window does, then runs FormCreate.
    FakeForm();

    std::int32_t value(Control spin) override;
    void setValue(Control spin, std::int32_t v) override;
    std::string text(Control c) override { return texts_[Index(c)]; }
    void setText(Control c, const std::string& t) override;
    std::string hint(Control c) override { return hints_[Index(c)]; }
    void setHint(Control c, const std::string& hint) override { hints_[Index(c)] = hint; }
    void setVisible(Control c, bool visible) override;
    bool checked(Control radio) override { return checked_[Index(radio)]; }
    int itemIndex(Control list) override { return itemIndex_[ListSlot(list)]; }
    void setItemIndex(Control list, int index) override;
    void clearItems(Control list) override;
    void addItem(Control list, const std::string& t) override;
    void setFocus(Control c) override { focus_ = c; }
    int showWarning(const std::string& message) override;

    // What a user can do.
    void ClickRadio(Control radio);          // runs its handler only when it turns on
    void PickItem(Control list, int index);  // selects, then the click handler
    void StepUp(Control spin);               // the field's Up arrow
    void StepDown(Control spin);
    void TypeText(Control edit, const std::string& t);  // replaces the text (paste, typing)
    void ClickCell(int n);

    // Inspection.
    bool visible(Control c) const { return visible_[Index(c)]; }
    // text() without the copy, for checks that read every cell after each action.
    const std::string& shownText(Control c) const { return texts_[Index(c)]; }
    const std::vector<std::string>& items(Control list) const { return items_[ListSlot(list)]; }
    Control focus() const { return focus_; }

    // Every read of a tooth count, write and handler run, in order: "?fse1",
    // "StaticText9=2.47", "fse1Change", "visible:fse3=0", "fexa.clear",
    // "fexa+52-42-30", "fexa.index=3", "warning:...".
    std::vector<std::string> log;
    // Off for a caller that needs only the counts below: a long run of
    // actions would spend most of its time writing log entries (the
    // handlers read the tooth counts thousands of times).
    bool keepLog = true;
    // Kept whether or not the log is: the entries other than reads, and the
    // warnings among them.
    std::size_t effects = 0;
    std::size_t warnings = 0;
    // Answers the warning boxes; OK unless a test says otherwise.
    std::function<int(const std::string&)> answerWarning = [](const std::string&) {
        return kWarningOk;
    };

    Form1Handlers handlers{*this};

  private:
    static std::size_t Index(Control c) { return static_cast<std::size_t>(c); }
    static std::size_t ListSlot(Control list) { return list == Control::fexa ? 0 : 1; }
    void RunChange(Control c);
    // Counts an effect and logs the entry that `describe` makes, if kept.
    template <typename Describe>
    void Record(Describe describe) {
        ++effects;
        if (keepLog) log.push_back(describe());
    }

    // Writes a text and, for a tooth field, the number it reads as.
    void Store(Control c, const std::string& t);

    std::array<std::string, kControlCount> texts_{};
    // The number each tooth field's text reads as, parsed once per write: the
    // handlers read the counts far more often than they write them.
    std::array<std::optional<std::int32_t>, kControlCount> values_{};
    std::array<std::string, kControlCount> hints_{};
    std::array<bool, kControlCount> visible_{};
    std::array<bool, kControlCount> checked_{};
    std::array<std::vector<std::string>, 2> items_{};
    std::array<int, 2> itemIndex_{-1, -1};
    Control focus_ = Control::RadioButton1;
    bool loaded_ = false;
};

// Names of controls for messages and logs.
std::string Name(Control c);

}  // namespace velra::test
