#pragma once
// Input of a list of tooth counts such as "50-34", read by the core
// (teeth_list.h). While the rider is typing, a list that could still become
// valid is Intermediate, so the field shows it as not acceptable without
// refusing the keystroke.
#include "core/gear/setup.h"
#include "core/gear/teeth_list.h"

#include <QValidator>

#include <optional>
#include <vector>

namespace velra::ui::gear {

class TeethListValidator : public QValidator {
    Q_OBJECT
  public:
    TeethListValidator(int maxCount, velra::gear::IntRange teeth, QObject* parent);

    State validate(QString& input, int& pos) const override;

    // The counts of an acceptable text, in the order typed; none otherwise.
    std::optional<std::vector<int>> Parse(const QString& text) const;

  private:
    int maxCount_;
    velra::gear::IntRange teeth_;
};

// "11-12-13": counts joined the way the catalogue writes them.
QString TeethText(const std::vector<int>& teeth);

}  // namespace velra::ui::gear
