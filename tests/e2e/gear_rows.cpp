// The gear table as the core works it out for one set-up, for the soak test
// to hold the gear window's rows against:
//
//   gear_rows [HUB] < SETUP_FILE
//
// SETUP_FILE is a set-up file, of which set-up A is used. HUB, when given, is
// the text that the window's hub list shows for the chosen hub (its label,
// then its ratios); the set-up then takes that hub's ratios. Prints one line
// per gear in the ladder's order, fields separated by tabs: the hub gear
// (from 1, "-" without a hub), the figure columns as the table shows them,
// and 1 or 0 for the near-duplicate and cross-chain marks. A set-up that the
// core refuses is told on stderr with status 3, an unknown hub with status 4.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/file/setup_file.h"
#include "core/gear/file/table_export.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr int kRefused = 3;
constexpr int kUnknownHub = 4;

// The hub list shows a hub by its entry text, with the window's decimal
// separator, a point or a comma, and its range dash, Japanese or English.
const velra::gear::Hub* HubShownAs(const std::string& text) {
    for (const velra::gear::Hub& hub : velra::gear::Hubs())
        for (const char separator : {'.', ','})
            for (const std::string_view dash :
                 {velra::gear::kFullWidthRangeDash, std::string_view("–")})
                if (text == velra::gear::EntryText(hub, separator, dash)) return &hub;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string bytes{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    const velra::gear::SetupFileResult file = velra::gear::ReadSetupFile(bytes);
    if (!file.document) {
        std::cerr << "refused (problem kind " << static_cast<int>(file.problem->kind)
                  << "): " << file.problem->path << '\n';
        return kRefused;
    }
    velra::gear::Setup setup = file.document->a;
    if (argc > 1) {
        const velra::gear::Hub* hub = HubShownAs(argv[1]);
        if (hub == nullptr) {
            std::cerr << "no hub is shown as " << argv[1] << '\n';
            return kUnknownHub;
        }
        setup.hubRatioMilli = hub->Ratios();
        if (const auto problem = velra::gear::Validate(setup)) {
            std::cerr << "refused: " << velra::gear::FieldPath(*problem) << '\n';
            return kRefused;
        }
    }
    for (const velra::gear::GearRow& row : velra::gear::ComputeTable(setup).rows) {
        std::cout << (row.hubGear ? std::to_string(*row.hubGear + 1) : std::string("-"));
        for (const std::string& text : velra::gear::FigureTexts(row, velra::gear::kExportSeparator))
            std::cout << '\t' << text;
        std::cout << '\t' << row.nearDuplicate << '\t' << row.crossChained << '\n';
    }
    return 0;
}
