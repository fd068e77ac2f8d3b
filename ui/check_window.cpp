#include "check_window.h"

#include "entry_fields.h"
#include "problem_mending.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kestavon {
namespace {

QString Tr(const char* english) { return QCoreApplication::translate("CheckWindow", english); }

// Where the problem is, as the main window names it: the box's label, or
// the list and its entry, counted from 1.
QString WhereOf(const CampaignProblem& problem) {
    if (!problem.field) return {};
    for (const EntryField& field : kEntryFields) {
        if (field.text && field.text == problem.field->text) {
            return QCoreApplication::translate("Form1", field.label);
        }
        if (field.items && field.items == problem.field->items) {
            const QString list = QCoreApplication::translate("Form1", field.label);
            if (!problem.item) return list;
            return Tr(QT_TRANSLATE_NOOP("CheckWindow", "%1, entry %2")).arg(list).arg(*problem.item + 1);
        }
    }
    return {};
}

}  // namespace

CheckWindow::CheckWindow(Check check, GoTo go_to, Mend mend, QWidget& main_window)
    : QWidget(&main_window, Qt::Window),
      check_(std::move(check)),
      go_to_(std::move(go_to)),
      mend_(std::move(mend)),
      main_window_(main_window) {
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("CheckWindow", "Check Campaign")));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("CheckSummary"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    rows_ = new QTreeWidget(this);
    rows_->setObjectName(QStringLiteral("CheckRows"));
    rows_->setRootIsDecorated(false);
    rows_->setUniformRowHeights(false);
    rows_->setWordWrap(true);
    rows_->setHeaderLabels({Tr(QT_TRANSLATE_NOOP("CheckWindow", "Where")),
                            Tr(QT_TRANSLATE_NOOP("CheckWindow", "Problem"))});
    rows_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("CheckWindow", "Problems found")));
    rows_->header()->setStretchLastSection(true);
    rows_->setColumnWidth(0, 130);
    summary_->setBuddy(rows_);
    layout->addWidget(rows_, 1);

    auto* buttons = new QHBoxLayout();
    mend_button_ = new QPushButton(RemedyCaption(ProblemRemedy::None), this);
    mend_button_->setObjectName(QStringLiteral("CheckMend"));
    mend_button_->setEnabled(false);
    auto* close = new QPushButton(Tr(QT_TRANSLATE_NOOP("CheckWindow", "Close")), this);
    close->setObjectName(QStringLiteral("CheckClose"));
    buttons->addWidget(mend_button_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(rows_, &QTreeWidget::currentItemChanged, this,
            [this] { ShowRemedyOf(rows_->indexOfTopLevelItem(rows_->currentItem())); });
    connect(rows_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // A copy: showing the control may change the values, and with them
        // the rows.
        if (const CampaignProblem* problem = ProblemAt(rows_->indexOfTopLevelItem(item))) {
            go_to_(CampaignProblem(*problem));
        }
    });
    connect(mend_button_, &QPushButton::clicked, this, [this] {
        if (const CampaignProblem* problem = ProblemAt(rows_->indexOfTopLevelItem(rows_->currentItem()))) {
            mend_(problem->remedy);
            Refresh();
        }
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(400, 300);
    Refresh();
}

void CheckWindow::Refresh() {
    const QTreeWidgetItem* current = rows_->currentItem();
    const QString current_text = current ? current->text(1) : QString();
    problems_ = check_();
    rows_->clear();
    const QIcon blocks = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon slip = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QTreeWidgetItem* keep = nullptr;
    for (const CampaignProblem& problem : problems_) {
        const bool blocking = problem.weight == ProblemWeight::Blocks;
        auto* item = new QTreeWidgetItem(rows_, {WhereOf(problem), QString::fromStdString(problem.sentence)});
        item->setIcon(0, blocking ? blocks : slip);
        item->setToolTip(1, item->text(1));
        // What the icon shows, for screen readers.
        item->setData(0, Qt::AccessibleDescriptionRole,
                      blocking ? Tr(QT_TRANSLATE_NOOP("CheckWindow", "The simulator cannot get past it"))
                               : Tr(QT_TRANSLATE_NOOP("CheckWindow", "Most likely a slip")));
        if (!keep && item->text(1) == current_text) keep = item;
    }
    const auto blocking = std::count_if(problems_.begin(), problems_.end(), [](const CampaignProblem& problem) {
        return problem.weight == ProblemWeight::Blocks;
    });
    if (problems_.empty()) {
        summary_->setText(Tr(QT_TRANSLATE_NOOP("CheckWindow",
                                               "No problems: the simulator reads this campaign as it stands.")));
    } else {
        summary_->setText(Tr(QT_TRANSLATE_NOOP("CheckWindow",
                                               "Problems found: %1, of which the simulator cannot get past %2."))
                              .arg(problems_.size())
                              .arg(blocking));
    }
    rows_->setCurrentItem(keep ? keep : rows_->topLevelItem(0));
    ShowRemedyOf(rows_->indexOfTopLevelItem(rows_->currentItem()));
}

const CampaignProblem* CheckWindow::ProblemAt(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= problems_.size()) return nullptr;
    return &problems_[static_cast<std::size_t>(row)];
}

void CheckWindow::ShowRemedyOf(int row) {
    const CampaignProblem* problem = ProblemAt(row);
    const ProblemRemedy remedy = problem ? problem->remedy : ProblemRemedy::None;
    mend_button_->setEnabled(remedy != ProblemRemedy::None);
    mend_button_->setText(RemedyCaption(remedy));
}

void CheckWindow::ShowBeside() {
    if (!isVisible()) {
        const QRect main = main_window_.frameGeometry();
        QPoint place(main.right() + 8, main.top());
        if (const QScreen* screen = main_window_.screen()) {
            const QRect room = screen->availableGeometry();
            if (place.x() + width() > room.right()) place.setX(std::max(room.left(), main.left() - width() - 8));
        }
        move(place);
        show();
    }
    raise();
    activateWindow();
}

}  // namespace kestavon
