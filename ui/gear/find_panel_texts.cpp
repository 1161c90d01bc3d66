// The find panel's texts: the uses, and the lines over the list saying
// what was found and how it is ranked.
#include "ui/gear/find_panel.h"

#include "core/gear/catalogue/derailleurs.h"
#include "ui/gear/texts.h"

#include <QStringList>

namespace velra::ui::gear {

QString FindPanel::UseName(velra::gear::Use use) {
    switch (use) {
        case velra::gear::Use::Road:
            return Tr("ロード");
        case velra::gear::Use::Gravel:
            return Tr("グラベル");
        case velra::gear::Use::Mtb:
            return Tr("MTB");
        case velra::gear::Use::Other:
            return Tr("その他");
    }
    return {};
}

QString FindPanel::CountsText(const velra::gear::FindResult& result, velra::gear::SpeedUnit unit,
                              char separator) {
    QString text;
    if (result.untaken == 0)
        text = Tr("登坂 %1 %2、必要なレンジ %3 %。%4 通りのうち %5 通りが条件を満たします。");
    else if (result.untakenListed)
        text =
            Tr("登坂 %1 %2、必要なレンジ %3 %。%4 通りのうち %5 通りが条件を満たします。"
               "合うリアディレイラーの種類がない %6 通りも含め、印を付けて示します。");
    else
        text =
            Tr("登坂 %1 %2、必要なレンジ %3 %。%4 通りのうち、合うリアディレイラーの種類がない "
               "%6 通りを除き、%5 通りが条件を満たします。");
    text = text.arg(FigureText(result.climbSpeed, separator), UnitText(unit),
                    FigureText(result.neededRangePercent, separator))
               .arg(result.candidates)
               .arg(result.qualifying);
    return result.untaken == 0 ? text : text.arg(result.untaken);
}

QString FindPanel::RankingText(const velra::gear::FindResult& result) {
    if (result.candidates == 0) return Tr("この指定に合う組み合わせはカタログにありません。");
    // Every combination left out: none can be built.
    if (result.drivetrains.empty())
        return Tr("この指定の組み合わせには、合うリアディレイラーの種類がありません。");
    if (result.nearest)
        return TrCounted(
            "条件を満たすものがないため、最も近い %n 通りを近い順に示します。"
            "満たさない条件とその差は右端の列にあります。",
            static_cast<int>(result.drivetrains.size()));
    return Tr(
        "並び順: 最大ステップの小さい順、次に必要なレンジを超える分の少ない順、"
        "次に歯数の合計の少ない順。");
}

QString NoPedallingText() { return Tr("この登坂の出力ではペダルをこがないため、探せません"); }

QString FindPanel::ProblemText(const velra::gear::FindProblem& problem) {
    if (problem.kind == velra::gear::FindProblem::Kind::NoPedalling)
        return Tr("%1。登坂タブの出力を確かめてください。").arg(NoPedallingText());
    return Tr("登坂タブと設定 A の入力を確かめてください。");
}

}  // namespace velra::ui::gear
