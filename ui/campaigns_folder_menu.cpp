#include "campaigns_folder_menu.h"

#include "campaign_generation.h"
#include "campaigns_folder.h"
#include "failure_reason.h"
#include "form1_commands.h"
#include "required_control.h"
#include "shown_folder.h"
#include "wine_prefix_search.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef Q_OS_WIN
#include "windows_form.h"
#endif

namespace kestavon {

namespace {

// English, translated in the Form1 context, the window the menu belongs to.
const char kChooserCaption[] = QT_TRANSLATE_NOOP("Form1", "Choose the Campaigns Folder");

QString Translated(const char* english) { return QCoreApplication::translate("Form1", english); }

// A menu entry as the player finds it: "Main › Campaigns Folder...".
QString MenuPath(const char* entry) {
    return Translated(MenuCaption("mnumain")).remove(QLatin1Char('&')) + QStringLiteral(" \u203a ") +
           Translated(MenuCaption(entry)).remove(QLatin1Char('&'));
}

#ifndef Q_OS_WIN
// The Wine prefixes are looked for from start-up on; a chooser opened before
// the search has ended waits this long for it at most.
constexpr std::chrono::milliseconds kPrefixWait{5000};
#endif

}  // namespace

CampaignsFolderMenu::CampaignsFolderMenu(QWidget& window, ToolkitServices& services, DocumentOpener opener,
                                         FolderChooser chooser, RememberedPlaces& places)
    : QObject(&window),
      window_(window),
      services_(services),
      opener_(std::move(opener)),
      chooser_(std::move(chooser)),
      places_(places) {
#ifndef Q_OS_WIN
    prefixes_ = std::make_unique<WinePrefixSearch>();
#endif
    Update();
    // Once the window is up, and after a folder given for this run is set.
    QTimer::singleShot(0, this, &CampaignsFolderMenu::TellIfUnusable);
}

CampaignsFolderMenu::~CampaignsFolderMenu() = default;

void CampaignsFolderMenu::UseForThisRun(const QString& folder) {
    this_run_ = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    Update();
}

QString CampaignsFolderMenu::BesideProgram() const {
    return QString::fromStdString(
        CampaignsFolderBesideProgram(services_.ApplicationFolder()).make_preferred().u8string());
}

QString CampaignsFolderMenu::Folder() const {
    if (!this_run_.isEmpty()) return this_run_;
    const QString chosen = places_.CampaignsFolder();
    return chosen.isEmpty() ? BesideProgram() : chosen;
}

std::filesystem::path CampaignsFolderMenu::FolderPath() const {
    return std::filesystem::u8path(Folder().toStdString());
}

void CampaignsFolderMenu::Choose() {
    std::vector<SidebarPlace> drives;
#ifndef Q_OS_WIN
    drives = prefixes_->Drives(kPrefixWait);
#endif
    const QString chosen = chooser_(Translated(kChooserCaption), Folder(), drives);
    if (chosen.isEmpty()) return;
    this_run_.clear();
    places_.SetCampaignsFolder(QDir::toNativeSeparators(QDir::cleanPath(chosen)));
    // Open Campaign starts in the new folder.
    places_.SetOpenCampaignFolder(QString());
    Update();
    TellIfUnusable();
}

void CampaignsFolderMenu::Show() {
    const QPointer<CampaignsFolderMenu> alive(this);
    const QString folder = Folder();
    opener_(folder, [alive, folder](const QString& failure) {
        if (alive && !failure.isEmpty()) {
            alive->services_.ShowMessage(
                QCoreApplication::translate("Form1", "The Campaigns folder %1 cannot be opened: %2.")
                    .arg(folder, failure)
                    .toStdString(),
                MessageStyle::Warning);
        }
    });
}

void CampaignsFolderMenu::UseBesideProgram() {
    this_run_.clear();
    places_.SetCampaignsFolder(QString());
    places_.SetOpenCampaignFolder(QString());
    Update();
}

// The folder beside the program is an installed part of it, told about at
// Generate Campaign as it always was; one the player named is looked at now.
void CampaignsFolderMenu::TellIfUnusable() {
    const bool for_this_run = !this_run_.isEmpty();
    if (!for_this_run && places_.CampaignsFolder().isEmpty()) return;
    const std::optional<ProfileWriteOutcome> fault = CampaignsFolderFault(FolderPath());
    if (!fault) return;
    const QString reason = QString::fromStdString(FailureReason({*fault}));
    const QString text =
        for_this_run
            ? QCoreApplication::translate("Form1",
                                          "The Campaigns folder named on the command line cannot be used: %1\n"
                                          "Kestavon writes no campaign file until it can, and none anywhere "
                                          "else.")
                  .arg(reason)
            : QCoreApplication::translate("Form1",
                                          "The Campaigns folder you chose cannot be used: %1\n"
                                          "Kestavon writes no campaign file until it can, and none anywhere "
                                          "else. To write elsewhere, choose another folder with %2.")
                  .arg(reason, MenuPath(kChooseCampaignsFolderEntry));
    services_.ShowMessage(text.toStdString(), MessageStyle::Warning);
}

void CampaignsFolderMenu::Update() {
    const QString folder = Folder();
    QString shown = Translated(MenuCaption(kCampaignsFolderEntry)) + QStringLiteral(": ") + ShownFolder(folder);
#ifndef Q_OS_WIN
    // As the simulator under Wine sees it.
    if (const std::optional<std::string> form = WindowsForm(FolderPath())) {
        shown += QStringLiteral(" (") + ShownFolder(QString::fromStdString(*form)) + QLatin1Char(')');
    }
#endif
    RequiredControl<QAction>(window_, kCampaignsFolderEntry)->setText(shown);
    RequiredControl<QAction>(window_, kCampaignsBesideProgramEntry)->setEnabled(folder != BesideProgram());
}

}  // namespace kestavon
