#include "form1.h"

#include "accessible_interfaces.h"
#include "application_icon.h"
#include "campaign_drop.h"
#include "campaign_generation.h"
#include "campaign_opening.h"
#include "campaigns_folder_menu.h"
#include "caption_fit.h"
#include "check_window.h"
#include "draft_keeper.h"
#include "draft_window.h"
#include "form1_controls.h"
#include "form_controls.h"
#include "form2.h"
#include "list_box.h"
#include "list_editing.h"
#include "list_history.h"
#include "menu_bar_key.h"
#include "panel_switching.h"
#include "places_menu.h"
#include "problem_mending.h"
#include "readme_viewer.h"
#include "required_control.h"
#include "row_height_delegate.h"
#include "screen_centring.h"
#include "single_line_validator.h"
#include "twips.h"
#include "unwritten_changes.h"
#include "window_font.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kestavon {

namespace {

// The window's own texts are English, marked for the translations and
// translated in the Form1 context where they are shown.
const char kOpenCaption[] = QT_TRANSLATE_NOOP("Form1", "Open Campaign");
const char kCampaignFilter[] = QT_TRANSLATE_NOOP("Form1", "Campaign files (*.cmg)");

QString Translated(const char* english) {
    return QCoreApplication::translate("Form1", english);
}

QColor ColourOf(BackColour colour) {
    switch (colour) {
    case BackColour::PaleYellow:
        return QColor(255, 255, 192);
    case BackColour::White:
        return QColor(255, 255, 255);
    case BackColour::Default:
        break;
    }
    return QColor();
}

QStringList ItemsOf(const ItemList& list) {
    QStringList items;
    for (std::size_t i = 0; i < list.count; ++i) {
        items << QString::fromUtf8(list.items[i]);
    }
    return items;
}

QLineEdit* MakeTextBox(const ControlSpec& row, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    if (row.max_length > 0) {
        box->setMaxLength(row.max_length);
    }
    if (row.centred) {
        box->setAlignment(Qt::AlignHCenter);
    }
    box->setValidator(new SingleLineValidator(box));
    return box;
}

QComboBox* MakeComboBox(const ControlSpec& row, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    if (row.kind == ControlKind::EditableCombo) {
        // Editable before it has items: turning editable measures every item.
        combo->setEditable(true);
        // Typed text is taken as it stands: no completion, no new items.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setValidator(new SingleLineValidator(combo));
    }
    combo->setItemDelegate(new RowHeightDelegate(combo));
    combo->addItems(ItemsOf(row.items));
    // Nothing chosen, so the first Down gives the first item.
    combo->setCurrentIndex(-1);
    MarkChoiceInDropDownList(*combo);
    return combo;
}

QWidget* MakeControl(const ControlSpec& row, QWidget* parent) {
    const QString caption = row.caption ? Translated(row.caption) : QString();
    switch (row.kind) {
    case ControlKind::CommandButton:
        return MakeCommandButton(caption, parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Label:
        return MakeLabel(caption, parent);
    case ControlKind::TextBox:
        return MakeTextBox(row, parent);
    case ControlKind::EditableCombo:
    case ControlKind::DropDownList:
        return MakeComboBox(row, parent);
    case ControlKind::ListBox:
        return new ListBox(parent);
    }
    return nullptr;
}

// The window stands exactly as its table says only where every figure is a
// whole pixel; a figure between two pixels would be cut short.
static_assert(InWholePixels(kForm1Controls),
              "every left, top, width and height of Form1's controls is a multiple of 15 twips");

bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::Frame;
}

// Files named in a sentence: "a", "a and b", "a, b and c".
QString NamesOf(const QStringList& files) {
    QStringList names;
    for (const QString& file : files) {
        names << QDir::toNativeSeparators(file);
    }
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : QCoreApplication::translate("Form1", "%1 and %2", "the last of several files")
                                 .arg(names.join(QStringLiteral(", ")), last);
}

}  // namespace

Form1::Form1(ToolkitServices& services, DocumentOpener opener, FileChooser chooser, FilesChooser files_chooser,
             FolderChooser folder_chooser, RememberedPlaces& places, DraftFiles& drafts, QWidget* parent)
    : QWidget(parent),
      services_(services),
      opener_(std::move(opener)),
      chooser_(std::move(chooser)),
      places_(places) {
    setWindowTitle(QString::fromUtf8(kForm1Caption));
    setWindowIcon(ApplicationIcon());
    // Fixed single border: a minimise button, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont(false));
    // The menu bar over the client area, as a form's menu bar stands. A plain
    // window with the bar in its layout: a main window's layout, made for
    // tool bars and docks this window never has, brings code that would
    // cost start-up memory.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    menu_bar_ = new QMenuBar(this);
    frame->setMenuBar(menu_bar_);
    BuildMenus();
    MoveToMenuBarOnF10(*this);
    BuildControls();
    fields_ = BindEntryFields(*this);
    NameForScreenReaders(fields_);
    FitCaptions(*this);
    ConnectButtons();
    MakeListsEditable();
    const BoundField& missions = BoundTo(fields_, &CampaignEntry::mission_files);
    places_menu_ = new PlacesMenu(*this, *missions.list, *missions.item_box, services_, opener_,
                                  std::move(files_chooser), places_, [this](const QString& path) {
                                      if (changes_->MayDiscard(services_)) OpenCampaign(path);
                                  });
    campaigns_folder_ = new CampaignsFolderMenu(*this, services_, opener_, std::move(folder_chooser), places_);
    AcceptCampaignDrops(*this, [this](const QString& path) {
        if (changes_->MayDiscard(services_)) OpenCampaign(path);
    });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BoundTo(fields_, &CampaignEntry::campaign_name).text_box->setFocus();
    Load();
    changes_ = new UnwrittenChanges(*this);
    draft_ = new DraftKeeper(
        *changes_, drafts, services_, [this] { return TakeDraft(fields_, campaign_); },
        [this](const WindowDraft& draft) {
            FillFromDraft(fields_, draft);
            campaign_ = draft.campaign;
            changes_->MarkUnwritten();
        },
        BoundTo(fields_, &CampaignEntry::campaign_name).text_box->objectName());
}

// The check window and the watch over changes go first, and the draft
// keeper with the latter: they read the controls and the lists' histories
// whenever these change, as they do while they are taken down.
Form1::~Form1() {
    delete check_window_;
    delete changes_;
    delete about_box_;
}

void Form1::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(TwipsToPixels(kForm1ClientWidth), TwipsToPixels(kForm1ClientHeight));
    layout()->addWidget(client_);

    std::vector<std::pair<int, QWidget*>> focus_order;
    for (const ControlSpec& row : kForm1Controls) {
        QWidget* parent = row.container ? Control<QWidget>(row.container) : client_;
        QWidget* control = MakeControl(row, parent);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
        // Set only where the inherited font differs: each font change is a
        // pass over the control, and a combo box builds its drop-down for it.
        const QFont font = WindowFont(row.bold);
        if (control->font() != font) {
            control->setFont(font);
        }
        if (row.back_colour != BackColour::Default) {
            QPalette palette = control->palette();
            palette.setColor(QPalette::Base, ColourOf(row.back_colour));
            palette.setColor(QPalette::Button, ColourOf(row.back_colour));
            control->setPalette(palette);
        }
        control->setVisible(row.visible);
        if (TakesFocus(row.kind)) {
            focus_order.emplace_back(row.tab_index, control);
        }
    }

    std::sort(focus_order.begin(), focus_order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focus_order.size(); ++i) {
        QWidget::setTabOrder(focus_order[i - 1].second, focus_order[i].second);
    }
}

void Form1::BuildMenus() {
    for (const MenuEntrySpec& entry : kForm1Menus) {
        const QString name = QString::fromUtf8(entry.name);
        const bool separator = QLatin1String(entry.caption) == QLatin1String(kMenuSeparator);
        const QString caption = separator ? QString() : Translated(entry.caption);
        if (!entry.menu) {
            QMenu* menu = menu_bar_->addMenu(caption);
            menu->setObjectName(name);
            // Named for screen readers as its title reads, without the "&".
            menu->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
            menu->menuAction()->setObjectName(name);
            continue;
        }
        auto* menu = RequiredControl<QMenu>(*menu_bar_, entry.menu);
        QAction* action = nullptr;
        if (separator) {
            action = menu->addSeparator();
        } else if (entry.command == Form1Command::OpenRecent) {
            QMenu* recent = menu->addMenu(caption);
            recent->setObjectName(name);
            recent->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
            action = recent->menuAction();
        } else {
            action = menu->addAction(caption);
        }
        action->setObjectName(name);
        action->setShortcut(entry.keys != QKeyCombination() ? QKeySequence(entry.keys)
                                                            : QKeySequence(entry.shortcut));
        if (entry.command != Form1Command::None) {
            const Form1Command command = entry.command;
            connect(action, &QAction::triggered, this, [this, command] { Run(command); });
        }
    }
}

void Form1::ConnectButtons() {
    for (const ButtonCommandSpec& row : kForm1ButtonCommands) {
        const Form1Command command = row.command;
        connect(Control<QPushButton>(row.button), &QPushButton::clicked, this,
                [this, command] { Run(command); });
    }
    for (std::size_t i = 0; i < std::size(kPanels); ++i) {
        panels_.at(i) = Control<QWidget>(kPanels[i]);
    }
    for (const PanelSwitchSpec& press : kPanelSwitches) {
        QWidget* show_button = Control<QWidget>(press.show_button);
        QWidget* hide_button = Control<QWidget>(press.hide_button);
        connect(Control<QPushButton>(press.button), &QPushButton::clicked, this,
                [this, &press, show_button, hide_button] {
                    SwitchPanels(press, show_button, hide_button);
                });
    }
    for (const BoundField& bound : fields_) {
        if (bound.list) {
            connect(bound.add_button, &QPushButton::clicked, this,
                    [this, &bound] { AddToList(bound); });
        }
    }
}

void Form1::MakeListsEditable() {
    for (const BoundField& bound : fields_) {
        if (bound.list) {
            MakeListEditable(*bound.list, *bound.item_box);
        }
    }
}

// Load: centres the window on the screen, by its outer frame, before it
// first shows.
void Form1::Load() {
    // Settle the fixed size now: left to show time, the layout would resize
    // the window after the move and shift it off centre.
    layout()->activate();
    CentreWindowOnScreen(*this);
}

void Form1::Run(Form1Command command) {
    switch (command) {
    case Form1Command::OpenCampaign:
        ChooseCampaign();
        break;
    case Form1Command::GenerateCampaign: {
        // The listing and the Campaigns folder as they are now: the
        // command's boxes run the event loop, in which the folder's listing
        // may be replaced or dropped, and another Campaigns folder chosen.
        const std::shared_ptr<const MissionFolderListing> missions = places_menu_->MissionsListing();
        const std::filesystem::path campaigns = campaigns_folder_->FolderPath();
        if (std::optional<KnownCampaign> written =
                GenerateCampaign(ReadEntry(), campaigns, services_, campaign_, missions.get())) {
            campaign_ = std::move(written);
            changes_->Clear();
            places_menu_->RememberCampaign(QString::fromStdString(campaign_->path.u8string()));
        }
        break;
    }
    case Form1Command::CheckCampaign:
        ShowCheck();
        break;
    case Form1Command::AddMissionFiles:
        // The player sees what was added.
        if (places_menu_->AddMissionFiles()) ShowMissionsPanel();
        break;
    case Form1Command::ShowMissionsFolder:
        places_menu_->ShowMissionsFolder();
        break;
    case Form1Command::ForgetMissionsFolder:
        places_menu_->ForgetMissionsFolder();
        break;
    case Form1Command::ChooseCampaignsFolder:
        campaigns_folder_->Choose();
        RefreshCheck();  // another campaign may stand under the Save As name there
        break;
    case Form1Command::ShowCampaignsFolder:
        campaigns_folder_->Show();
        break;
    case Form1Command::UseCampaignsFolderBesideProgram:
        campaigns_folder_->UseBesideProgram();
        RefreshCheck();
        break;
    case Form1Command::Exit:
        Exit();
        break;
    case Form1Command::ProgramInformation:
        ShowProgramInformation();
        break;
    case Form1Command::ViewReadme:
        ViewReadme(services_, opener_, *this);
        break;
    case Form1Command::OpenRecent:  // its menu holds the commands
    case Form1Command::None:
        break;
    }
}

void Form1::SwitchPanels(const PanelSwitchSpec& press, QWidget* show_button,
                         QWidget* hide_button) {
    const bool panels[] = {press.frame1, press.frame2, press.frame3};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_.at(i)->setVisible(panels[i]);
    }
    show_button->setVisible(press.show_button_visible);
    hide_button->setVisible(press.hide_button_visible);
}

// Shows panel `panel` (0 to 2, as kPanels) as the first button that shows
// it does.
void Form1::ShowPanel(std::size_t panel) {
    for (const PanelSwitchSpec& press : kPanelSwitches) {
        const bool shows[] = {press.frame1, press.frame2, press.frame3};
        if (shows[panel]) {
            SwitchPanels(press, Control<QWidget>(press.show_button), Control<QWidget>(press.hide_button));
            return;
        }
    }
}

// As Show Campaign Missions shows it.
void Form1::ShowMissionsPanel() { ShowPanel(1); }

void Form1::ShowCheck() {
    if (!check_window_) {
        check_window_ = new CheckWindow([this] { return CheckValues(); },
                                        [this](const CampaignProblem& problem) { GoTo(problem); },
                                        [this](ProblemRemedy remedy) { Mend(remedy); }, *this);
        WhenValuesChange(fields_, check_window_, [this] { RefreshCheck(); });
        places_menu_->WhenListingChanges([this] { RefreshCheck(); });
    }
    check_window_->ShowBeside();
}

void Form1::RefreshCheck() {
    if (check_window_) check_window_->Refresh();
}

std::vector<CampaignProblem> Form1::CheckValues() const {
    // The listing is held for as long as the check reads it.
    const std::shared_ptr<const MissionFolderListing> missions = places_menu_->MissionsListing();
    CheckContext context;
    context.missions = missions.get();
    context.campaigns_folder = campaigns_folder_->FolderPath();
    context.known = campaign_;
    return CheckEntry(ReadEntry(), context);
}

// Brings the control the problem is in before the player: its panel shown,
// the focus in it, a list's entry selected.
void Form1::GoTo(const CampaignProblem& problem) {
    if (!problem.field) return;
    const BoundField& bound = problem.field->items ? BoundTo(fields_, problem.field->items)
                                                   : BoundTo(fields_, problem.field->text);
    QWidget* control = bound.list ? static_cast<QWidget*>(bound.list)
                       : bound.text_box ? static_cast<QWidget*>(bound.text_box)
                                        : static_cast<QWidget*>(bound.combo);
    for (std::size_t panel = 0; panel < panels_.size(); ++panel) {
        if (panels_.at(panel)->isAncestorOf(control)) ShowPanel(panel);
    }
    activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    if (bound.list && problem.item && static_cast<int>(*problem.item) < bound.list->count()) {
        bound.list->setCurrentRow(static_cast<int>(*problem.item));
    }
}

void Form1::Mend(ProblemRemedy remedy) {
    const std::shared_ptr<const MissionFolderListing> missions = places_menu_->MissionsListing();
    MendValues(fields_, remedy, missions.get(), TextEncoding::SystemCodePage);
}

bool Form1::OpenCampaign(const QString& path) {
    std::optional<KnownCampaign> opened = OpenCampaignFile(fields_, path, services_);
    if (!opened) {
        return false;
    }
    campaign_ = std::move(opened);
    changes_->Clear();
    places_menu_->RememberCampaign(path);
    return true;
}

void Form1::Start(const QStringList& campaigns) {
    draft_->OfferLeftDraft();
    if (!campaigns.isEmpty() && changes_->MayDiscard(services_)) OpenFromCommandLine(campaigns);
}

void Form1::OpenFromCommandLine(const QStringList& campaigns) {
    if (campaigns.isEmpty()) {
        return;
    }
    const bool opened = OpenCampaign(campaigns.first());
    if (campaigns.size() == 1) {
        return;
    }
    const QString first = QDir::toNativeSeparators(campaigns.first());
    const QStringList others = campaigns.mid(1);
    const QString rest = NamesOf(others);
    QString text;
    if (opened) {
        text = QCoreApplication::translate(
            "Form1", "Kestavon opens one campaign file at a time; only %1 was opened, not %2.");
    } else if (others.size() == 1) {
        text = QCoreApplication::translate("Form1",
                                           "Kestavon opens one campaign file at a time; none was opened: "
                                           "%1 could not be opened, and %2 was not tried.");
    } else {
        text = QCoreApplication::translate("Form1",
                                           "Kestavon opens one campaign file at a time; none was opened: "
                                           "%1 could not be opened, and %2 were not tried.");
    }
    text = text.arg(first, rest);
    services_.ShowMessage(text.toStdString(), MessageStyle::Warning);
}

void Form1::UseCampaignsFolderForThisRun(const QString& folder) {
    campaigns_folder_->UseForThisRun(folder);
    open_in_campaigns_folder_ = true;
}

// Changes not yet written are asked about before the dialog shows. The
// dialog starts where a campaign was last chosen, or the first time (and
// the first time in a run given a Campaigns folder of its own) in the
// Campaigns folder in use, where Generate Campaign writes.
void Form1::ChooseCampaign() {
    if (!changes_->MayDiscard(services_)) {
        return;
    }
    QString folder = places_.OpenCampaignFolder();
    if (folder.isEmpty() || open_in_campaigns_folder_) {
        folder = campaigns_folder_->Folder();
    }
    const QString path = chooser_(Translated(kOpenCaption), folder, Translated(kCampaignFilter));
    if (!path.isEmpty()) {
        open_in_campaigns_folder_ = false;
        places_.SetOpenCampaignFolder(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        OpenCampaign(path);
    }
}

void Form1::AddToList(const BoundField& list) {
    QLineEdit* box = list.item_box;
    if (box->text().isEmpty()) {
        services_.ShowMessage(Translated(list.field->empty_warning).toStdString(), MessageStyle::Warning);
        return;
    }
    AddItems(*list.list, {box->text()});
    box->clear();
}

CampaignEntry Form1::ReadEntry() const {
    CampaignEntry entry;
    for (const BoundField& bound : fields_) {
        const EntryField& field = *bound.field;
        if (bound.text_box) {
            entry.*field.text = bound.text_box->text().toStdString();
        } else if (bound.combo) {
            entry.*field.text = bound.combo->currentText().toStdString();
        } else {
            std::vector<std::string>& items = entry.*field.items;
            for (int row = 0; row < bound.list->count(); ++row) {
                items.push_back(bound.list->item(row)->text().toStdString());
            }
        }
    }
    return entry;
}

// Ends the program: quitting closes every window at once, the about box
// too, and leaves the event loop. Changes not yet written are asked about
// first; once discarded, the window's own close asks no more.
void Form1::Exit() {
    if (!changes_->MayDiscard(services_)) {
        return;
    }
    changes_->Clear();
    QCoreApplication::quit();
}

// A close that discards leaves no draft behind.
void Form1::closeEvent(QCloseEvent* event) {
    if (!changes_->MayDiscard(services_)) {
        event->ignore();
        return;
    }
    changes_->Clear();
}

// One about box: shown beside the main window without waiting for it, and
// brought to the front, not built again, while it is open.
void Form1::ShowProgramInformation() {
    if (!about_box_) {
        about_box_ = new Form2();
    }
    about_box_->show();
    about_box_->raise();
    about_box_->activateWindow();
}

template <typename Widget>
Widget* Form1::Control(const char* name) const {
    return RequiredControl<Widget>(*this, name);
}

}  // namespace kestavon
