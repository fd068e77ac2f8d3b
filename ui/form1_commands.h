// What the menu bar of Form1 holds and what each menu entry and command
// button runs, as tables the window is built from.
#pragma once

#include <QKeySequence>
#include <QtGlobal>

#include <string_view>

namespace kestavon {

enum class Form1Command {
    None,  // a menu title (opens its menu) or a separator
    OpenCampaign,
    OpenRecent,  // the entry that holds the recent campaigns' menu
    GenerateCampaign,
    CheckCampaign,
    AddMissionFiles,
    ShowMissionsFolder,
    ForgetMissionsFolder,
    ChooseCampaignsFolder,
    ShowCampaignsFolder,
    UseCampaignsFolderBesideProgram,
    Exit,
    ProgramInformation,
    ViewReadme,
};

struct MenuEntrySpec {
    const char* name;
    const char* caption;  // "&" marks the access key; "-" is a separator;
                          // English, translated in the Form1 context
    const char* menu;     // nullptr: a menu title on the menu bar
    Form1Command command;
    QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;  // none
    QKeyCombination keys = {};  // where the desktop has no standard shortcut
};

inline constexpr char kMenuSeparator[] = "-";

// The entries the code reaches by name besides building them.
inline constexpr char kOpenRecentMenu[] = "mnurecent";
inline constexpr char kAddMissionFilesEntry[] = "mnumissionfiles";
inline constexpr char kMissionsFolderEntry[] = "mnumissionsfolder";
inline constexpr char kForgetMissionsFolderEntry[] = "mnuforgetmissions";
inline constexpr char kChooseCampaignsFolderEntry[] = "mnucampaignsfolder";
inline constexpr char kCampaignsFolderEntry[] = "mnucampaignsinuse";
inline constexpr char kCampaignsBesideProgramEntry[] = "mnucampaignsbeside";

// In the order shown: the bar from left to right, each menu from the top.
inline constexpr MenuEntrySpec kForm1Menus[] = {
    {"mnumain", QT_TRANSLATE_NOOP("Form1", "&Main"), nullptr, Form1Command::None},
    {"mnuopen", QT_TRANSLATE_NOOP("Form1", "&Open Campaign..."), "mnumain", Form1Command::OpenCampaign, QKeySequence::Open},
    {kOpenRecentMenu, QT_TRANSLATE_NOOP("Form1", "Open &Recent"), "mnumain", Form1Command::OpenRecent},
    {"gencam", QT_TRANSLATE_NOOP("Form1", "&Generate Campaign"), "mnumain", Form1Command::GenerateCampaign},
    {"mnucheck", QT_TRANSLATE_NOOP("Form1", "Chec&k Campaign..."), "mnumain", Form1Command::CheckCampaign,
     QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL | Qt::Key_K)},
    {"mnustripe2", kMenuSeparator, "mnumain", Form1Command::None},
    {kAddMissionFilesEntry, QT_TRANSLATE_NOOP("Form1", "Add &Mission Files..."), "mnumain", Form1Command::AddMissionFiles,
     QKeySequence::UnknownKey, QKeyCombination(Qt::CTRL | Qt::Key_M)},
    {kMissionsFolderEntry, QT_TRANSLATE_NOOP("Form1", "Missions &Folder"), "mnumain", Form1Command::ShowMissionsFolder},
    {kForgetMissionsFolderEntry, QT_TRANSLATE_NOOP("Form1", "Forget Missions Fol&der"), "mnumain", Form1Command::ForgetMissionsFolder},
    {"mnustripe3", kMenuSeparator, "mnumain", Form1Command::None},
    {kChooseCampaignsFolderEntry, QT_TRANSLATE_NOOP("Form1", "&Campaigns Folder..."), "mnumain", Form1Command::ChooseCampaignsFolder},
    {kCampaignsFolderEntry, QT_TRANSLATE_NOOP("Form1", "Campaigns Folder &in Use"), "mnumain", Form1Command::ShowCampaignsFolder},
    {kCampaignsBesideProgramEntry, QT_TRANSLATE_NOOP("Form1", "&Back to the Campaigns Folder beside the Program"), "mnumain", Form1Command::UseCampaignsFolderBesideProgram},
    {"mnustripe", kMenuSeparator, "mnumain", Form1Command::None},
    {"mnuexit", QT_TRANSLATE_NOOP("Form1", "&Exit"), "mnumain", Form1Command::Exit},
    {"mnuabout", QT_TRANSLATE_NOOP("Form1", "&About"), nullptr, Form1Command::None},
    {"mnuprogvers", QT_TRANSLATE_NOOP("Form1", "Program &Information"), "mnuabout", Form1Command::ProgramInformation},
    {"mnustripe1", kMenuSeparator, "mnuabout", Form1Command::None},
    {"mnureadme", QT_TRANSLATE_NOOP("Form1", "&View Readme..."), "mnuabout", Form1Command::ViewReadme},
};

// The caption of the entry named `name`, English.
constexpr const char* MenuCaption(std::string_view name) {
    for (const MenuEntrySpec& entry : kForm1Menus) {
        if (name == entry.name) return entry.caption;
    }
    return nullptr;
}

struct ButtonCommandSpec {
    const char* button;
    Form1Command command;
};

inline constexpr ButtonCommandSpec kForm1ButtonCommands[] = {
    {"Command1", Form1Command::GenerateCampaign},
    {"Command5", Form1Command::Exit},
};

}  // namespace kestavon
