#include "campaign_check_command.h"

#include "campaign_check.h"
#include "campaign_reader.h"
#include "failure_reason.h"
#include "mission_folder.h"

#include "qt_toolkit_services.h"
#include "remembered_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cstdio>

#include <optional>
#include <string>
#include <system_error>

namespace kestavon {
namespace {

QString Tr(const char* english) { return QCoreApplication::translate("CommandLine", english); }

// The campaign files `path` names: itself, or a folder's .cmg files in the
// order of their names.
QStringList CampaignFilesOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isDir()) return {path};
    QStringList files;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        if (name.endsWith(QStringLiteral(".cmg"), Qt::CaseInsensitive)) files.append(folder.filePath(name));
    }
    return files;
}

// Where the lines go: standard output and error, or, where the program has
// no console, gathered for a message box.
class CheckOutput {
public:
    CheckOutput() {
#ifdef Q_OS_WIN
        // A Windows desktop program is started without a console, also from
        // a command prompt: it borrows that of the program that started it.
        if (AttachConsole(ATTACH_PARENT_PROCESS)) {
            std::freopen("CONOUT$", "w", stdout);
            std::freopen("CONOUT$", "w", stderr);
            console_ = true;
        }
#endif
    }

    void Print(const QString& line, bool failure) {
        if (console_) {
            std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), failure ? stderr : stdout);
        } else {
            gathered_ += line + QLatin1Char('\n');
        }
    }

    // Shows what was gathered, if anything.
    void Finish(int status) {
        if (console_ || gathered_.isEmpty()) return;
        QtToolkitServices().ShowMessage(gathered_.trimmed().toStdString(),
                                        status == kNoProblem ? MessageStyle::Information : MessageStyle::Warning);
    }

private:
    bool console_ = kAnswerOnConsole;
    QString gathered_;
#ifdef Q_OS_WIN
    static constexpr bool kAnswerOnConsole = false;
#else
    static constexpr bool kAnswerOnConsole = true;
#endif
};

// Settings are read only: a problem with them has nothing to tell.
class QuietServices : public ToolkitServices {
public:
    void ShowMessage(const std::string&, MessageStyle) override {}
    bool Confirm(const std::string&, const std::string&) override { return false; }
    bool Offer(const std::string&, const std::string&, const std::string&) override { return false; }
    std::string ApplicationFolder() const override {
        return QCoreApplication::applicationDirPath().toStdString();
    }
};

}  // namespace

int RunCampaignCheck(const QStringList& paths, const QString& missions_folder, const CheckLine& print) {
    std::optional<MissionFolderListing> missions;
    if (missions_folder.isEmpty()) {
        print(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                   "Mission names are not checked: no missions folder is known. Name one "
                                   "with --missions FOLDER.")),
              false);
    } else {
        std::error_code error;
        missions = ListMissionFolder(QDir(missions_folder).filesystemAbsolutePath(), error);
        if (!missions) {
            print(Tr(QT_TRANSLATE_NOOP("CommandLine", "The missions folder %1 cannot be read: %2."))
                      .arg(QDir::toNativeSeparators(missions_folder),
                           QString::fromStdString(ReadFailureReason(ProfileReadStatus::CannotRead, error))),
                  true);
            return kNotRead;
        }
    }
    int status = kNoProblem;
    for (const QString& path : paths) {
        for (const QString& file : CampaignFilesOf(path)) {
            const QString shown = QDir::toNativeSeparators(file);
            const FileCheck check =
                CheckCampaignFile(QFileInfo(file).filesystemFilePath(), missions ? &*missions : nullptr);
            if (check.status != ProfileReadStatus::Read) {
                CampaignReadOutcome unread;
                unread.file = check.status;
                unread.error = check.error;
                print(QString::fromStdString(CampaignReadFailure(QFileInfo(file).filesystemFilePath(), unread)),
                      true);
                status = kNotRead;
                continue;
            }
            for (const CampaignProblem& problem : check.problems) {
                const QString sentence = QString::fromStdString(problem.sentence);
                print(problem.line > 0 ? QStringLiteral("%1:%2: %3").arg(shown).arg(problem.line).arg(sentence)
                                       : QStringLiteral("%1: %2").arg(shown, sentence),
                      false);
            }
            if (!check.problems.empty() && status == kNoProblem) status = kProblemsFound;
        }
    }
    return status;
}

}  // namespace kestavon

namespace kestavon {

int CheckFromCommandLine(const CommandLine& command_line) {
    QString missions = command_line.missions;
    if (missions.isEmpty()) {
        QuietServices services;
        missions = RememberedPlaces(RememberedPlaces::UserFile(), services).MissionsFolder();
    }
    CheckOutput output;
    const int status = RunCampaignCheck(command_line.campaigns, missions,
                                        [&output](const QString& line, bool failure) { output.Print(line, failure); });
    output.Finish(status);
    return status;
}

}  // namespace kestavon
