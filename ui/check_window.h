// The Check Campaign window: every problem of the main window's values at
// once (campaign_check.h), those the simulator cannot get past first, each
// row saying where (the box's label, or the list and its entry) and what.
// It stays open beside the main window and follows it: Refresh checks
// again, which the main window asks for whenever its values or the
// missions folder change. Activating a row (double-click, Enter) asks the
// main window to show the control the problem is in; where the remedy is
// sure, the Mend button applies it, and only then does anything change.
#pragma once

#include "campaign_check.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kestavon {

class CheckWindow final : public QWidget {
    Q_OBJECT

public:
    using Check = std::function<std::vector<CampaignProblem>()>;
    using GoTo = std::function<void(const CampaignProblem& problem)>;
    using Mend = std::function<void(ProblemRemedy remedy)>;

    // A window of its own, owned by `main_window`, which it is placed beside.
    CheckWindow(Check check, GoTo go_to, Mend mend, QWidget& main_window);

    // Checks the values again and shows what was found, keeping the row
    // that was current where it is still there.
    void Refresh();

    // The problems shown, in the order of the rows.
    const std::vector<CampaignProblem>& Problems() const { return problems_; }

    // Shows the window beside the main one, or raises it when it shows.
    void ShowBeside();

private:
    // The problem of row `row`; null for no row.
    const CampaignProblem* ProblemAt(int row) const;
    void ShowRemedyOf(int row);

    Check check_;
    GoTo go_to_;
    Mend mend_;
    QWidget& main_window_;
    std::vector<CampaignProblem> problems_;
    QLabel* summary_ = nullptr;
    QTreeWidget* rows_ = nullptr;
    QPushButton* mend_button_ = nullptr;
};

}  // namespace kestavon
