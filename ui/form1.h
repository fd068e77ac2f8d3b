// The main window: three panels of campaign values in one rectangle, the
// buttons that switch between them, the pilot and mission lists, the Save As
// and Your Name boxes, Generate Campaign and Exit, and the menu bar.
//
// Every control carries its own name as its objectName ("Text1", "Combo1",
// "Frame2", ...), as do the menus and their entries ("gencam", "mnuexit").
// The state of the window lives in the controls alone; Generate Campaign
// reads it into a CampaignEntry whichever panel shows, through the binding
// table of entry_fields.h. Every control the code uses is found when the
// window is built: a missing one stops the window with its name.
#pragma once

#include "bound_fields.h"
#include "campaign_entry.h"
#include "document_opener.h"
#include "campaign_check.h"
#include "file_chooser.h"
#include "form1_commands.h"
#include "known_campaign.h"
#include "remembered_places.h"
#include "toolkit_services.h"

#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace kestavon {

class CheckWindow;
class DraftFiles;
class DraftKeeper;
class CampaignsFolderMenu;
class Form2;
class PlacesMenu;
class UnwrittenChanges;
struct PanelSwitchSpec;

class Form1 final : public QWidget {
public:
    // Builds the window and runs its Load, which centres it on the screen;
    // show() then opens it with "General Variables" showing and the focus in
    // the Campaign Name box. Messages go through services; View Readme asks
    // opener to open the readme document; Open Campaign asks chooser for the
    // campaign file, Add Mission Files asks files_chooser for mission files,
    // Campaigns Folder asks folder_chooser for the Campaigns folder. The
    // places the player uses are kept in places (see remembered_places.h),
    // and the draft of unwritten work in drafts (see draft_files.h); both
    // outlive the window.
    Form1(ToolkitServices& services, DocumentOpener opener, FileChooser chooser, FilesChooser files_chooser,
          FolderChooser folder_chooser, RememberedPlaces& places, DraftFiles& drafts,
          QWidget* parent = nullptr);
    ~Form1() override;

    // Fills the window from the campaign file at `path` (see
    // campaign_opening.h); a file that cannot be opened changes nothing and
    // is reported. A window filled from a file holds no unwritten changes.
    // True when the file was opened; it becomes the newest of Open Recent.
    bool OpenCampaign(const QString& path);

    // What the program does once the window is up: offers the draft of
    // unwritten work that a run which did not end left (draft_keeper.h),
    // then opens the campaign named on the command line, if any, asking
    // first when the window now holds restored work.
    void Start(const QStringList& campaigns);

    // Opens the campaign file named on the command line, if any: the first
    // of `campaigns` (see command_line.h). Kestavon opens one file at a
    // time; given more, it says which was opened and which were not, or
    // that none was when the first could not be.
    void OpenFromCommandLine(const QStringList& campaigns);

    // Writes campaign files into `folder` and opens them from it for this
    // run, without keeping it (see campaigns_folder_menu.h). Call it before
    // the event loop runs, so a folder that cannot be used is told at start.
    void UseCampaignsFolderForThisRun(const QString& folder);

    // The menu bar along the top of the window, and the client area under
    // it, which holds the controls.
    QMenuBar* MenuBar() const { return menu_bar_; }
    QWidget* ClientArea() const { return client_; }

protected:
    // Closing the window from its title bar asks first when it holds
    // changes not yet written; the user may keep the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void ConnectButtons();
    void MakeListsEditable();
    void Load();

    void Run(Form1Command command);
    void SwitchPanels(const PanelSwitchSpec& press, QWidget* show_button, QWidget* hide_button);
    void ShowPanel(std::size_t panel);
    void ShowMissionsPanel();
    void ShowCheck();
    void RefreshCheck();
    std::vector<CampaignProblem> CheckValues() const;
    void GoTo(const CampaignProblem& problem);
    void Mend(ProblemRemedy remedy);
    void ChooseCampaign();
    void AddToList(const BoundField& list);
    CampaignEntry ReadEntry() const;
    void Exit();
    void ShowProgramInformation();


    template <typename Widget>
    Widget* Control(const char* name) const;

    ToolkitServices& services_;
    DocumentOpener opener_;
    FileChooser chooser_;
    RememberedPlaces& places_;
    QMenuBar* menu_bar_ = nullptr;
    QWidget* client_ = nullptr;
    PlacesMenu* places_menu_ = nullptr;  // Add Mission Files, the missions folder, Open Recent
    CampaignsFolderMenu* campaigns_folder_ = nullptr;
    // Given a Campaigns folder for this run, Open Campaign starts there until
    // a campaign is chosen with it.
    bool open_in_campaigns_folder_ = false;
    BoundFields fields_;
    std::array<QWidget*, 3> panels_{};
    // The about box is a window of its own, without a parent, so that it
    // stays open when the main window is closed from its title bar.
    QPointer<Form2> about_box_;
    // Check Campaign's window, made when first asked for.
    CheckWindow* check_window_ = nullptr;
    UnwrittenChanges* changes_ = nullptr;
    DraftKeeper* draft_ = nullptr;
    // The campaign file the window was last filled from or written to.
    std::optional<KnownCampaign> campaign_;
};

}  // namespace kestavon
