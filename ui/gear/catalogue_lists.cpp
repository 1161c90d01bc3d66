/*
 * Fills combo boxes from the core's crankset, cassette and hub catalogues and maps between a
 * list's choice and a catalogue position. Crankset and cassette lists are read by index, one past
 * the catalogue position because of the leading none entry. The hub list keeps each hub's position
 * as item data, -1 for none, so hubs are found by data instead.
 */
#include "ui/gear/catalogue_lists.h"

#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"

#include <QComboBox>

namespace velra::ui::gear {

namespace {

// The hub list's entry for a derailleur or single-speed set-up.
constexpr int kNoHub = -1;

// The blocker silences the list's signals for this scope, so no index-changed handler runs.
void SelectQuietly(QComboBox& list, int index) {
    const QSignalBlocker quiet(&list);
    list.setCurrentIndex(index);
}

}  // namespace

void FillCranksets(QComboBox& list) {
    list.addItem(Tr("(カタログから選ぶ)"));
    for (const auto& crankset : velra::gear::Cranksets())
        list.addItem(ToQString(velra::gear::EntryText(crankset)));
}

void FillCassettes(QComboBox& list) {
    list.addItem(Tr("(カタログから選ぶ)"));
    const std::string dash = ToUtf8(RangeDash());
    for (const auto& cassette : velra::gear::Cassettes())
        list.addItem(ToQString(velra::gear::EntryText(cassette, dash)));
}

void FillHubs(QComboBox& list, char separator) {
    list.addItem(Tr("(なし)"), kNoHub);
    const auto hubs = velra::gear::Hubs();
    const std::string dash = ToUtf8(RangeDash());
    for (std::size_t i = 0; i < hubs.size(); ++i)
        list.addItem(ToQString(velra::gear::EntryText(hubs[i], separator, dash)),
                     static_cast<int>(i));
}

std::optional<std::size_t> ChosenHub(const QComboBox& hubs) {
    const int hub = hubs.currentData().toInt();
    if (hub == kNoHub) return std::nullopt;
    return static_cast<std::size_t>(hub);
}

void ChooseHub(QComboBox& hubs, std::optional<std::size_t> hub) {
    // If no item holds that position, findData gives -1 and the list is left with nothing chosen.
    hubs.setCurrentIndex(hub ? hubs.findData(static_cast<int>(*hub)) : 0);
}

// Each list holds its catalogue in order, after the entry that stands for none.
void SelectEntry(QComboBox& list, std::optional<std::size_t> entry) {
    const int index = entry ? static_cast<int>(*entry) + 1 : 0;
    // A position past the end falls back to none: entry 3 in a four-item list gives index 4, which
    // is not below 4, so index 0.
    SelectQuietly(list, index < list.count() ? index : 0);
}

std::optional<std::size_t> ChosenEntry(const QComboBox& list) {
    // Index 0 (none) and -1 (an empty list) both give none; index 3 gives catalogue position 2.
    if (list.currentIndex() <= 0) return std::nullopt;
    return static_cast<std::size_t>(list.currentIndex() - 1);
}

}  // namespace velra::ui::gear
