/*
 * Passes a document to the platform's launcher and turns its result code into words for the user.
 * Each platform has a table from codes to reasons, which WordsFor searches, falling back to a
 * sentence that quotes the code. On Windows the answer is given before OpenWithDesktop returns;
 * elsewhere it comes from the signals of a QProcess that deletes itself after answering.
 */
#include "document_opener.h"

#include <QCoreApplication>
#include <QDir>

#include <cstddef>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#else
#include <QProcess>
#endif

namespace kestavon {
namespace {

// The reasons are English, marked for the translations and translated in
// the DocumentOpener context where they are given.
QString Translated(const char* english) {
    return QCoreApplication::translate("DocumentOpener", english);
}

// What a failed request means, by the code the desktop gave.
struct Failure {
    // Wide enough for both ShellExecute's pointer-sized result and a process exit code.
    long long code;
    const char* words;
};

template <std::size_t N>
QString WordsFor(const Failure (&failures)[N], long long code, const QString& otherwise) {
    for (const Failure& failure : failures) {
        if (failure.code == code) return Translated(failure.words);
    }
    // `otherwise` is returned as it stands, so the caller translates it and fills in the code
    // beforehand.
    return otherwise;
}

#ifdef Q_OS_WIN
// ShellExecute's results of 32 and below.
constexpr Failure kShellFailures[] = {
    {SE_ERR_NOASSOC, QT_TRANSLATE_NOOP("DocumentOpener", "no program on this computer can open it")},
    {SE_ERR_ASSOCINCOMPLETE, QT_TRANSLATE_NOOP("DocumentOpener", "no program on this computer can open it")},
    {ERROR_FILE_NOT_FOUND, QT_TRANSLATE_NOOP("DocumentOpener", "it does not exist")},
    {SE_ERR_ACCESSDENIED, QT_TRANSLATE_NOOP("DocumentOpener", "Windows did not allow it to be opened")},
};
#else
// xdg-open's exit codes other than 0.
constexpr Failure kLauncherFailures[] = {
    {1, QT_TRANSLATE_NOOP("DocumentOpener", "xdg-open, which opens documents on this desktop, did not understand the request")},
    {2, QT_TRANSLATE_NOOP("DocumentOpener", "it does not exist")},
    {3, QT_TRANSLATE_NOOP("DocumentOpener", "no program on this computer can open it")},
    {4, QT_TRANSLATE_NOOP("DocumentOpener", "no program on this computer can open it")},
};
#endif

}  // namespace

void OpenWithDesktop(const QString& path, DocumentAnswer answer) {
#ifdef Q_OS_WIN
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute reports success as any value above 32; the handle type of its result is only
    // historical.
    if (result > 32) {
        answer(QString());
        return;
    }
    answer(WordsFor(kShellFailures, result,
                    Translated(QT_TRANSLATE_NOOP("DocumentOpener", "Windows could not open it (error %1)")).arg(static_cast<long long>(result))));
#else
    // Has no parent and outlives this call, so each path that answers must also schedule its
    // deletion.
    auto* launcher = new QProcess;
    launcher->setProgram(QStringLiteral("xdg-open"));
    launcher->setArguments({QDir::toNativeSeparators(path)});
    // Discarding the output keeps QProcess from collecting what xdg-open, or a program it runs,
    // prints.
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(launcher, &QProcess::finished, launcher,
                     [launcher, answer](int code, QProcess::ExitStatus status) {
                         // After a crash the exit code means nothing, so the status is checked
                         // first.
                         if (status != QProcess::NormalExit) {
                             answer(Translated(QT_TRANSLATE_NOOP(
                                 "DocumentOpener", "xdg-open, which opens documents on this desktop, "
                                                   "stopped unexpectedly")));
                         } else {
                             answer(code == 0 ? QString()
                                              : WordsFor(kLauncherFailures, code,
                                                         Translated(QT_TRANSLATE_NOOP(
                                                             "DocumentOpener",
                                                             "xdg-open, which opens documents on this "
                                                             "desktop, failed with code %1"))
                                                             .arg(code)));
                         }
                         // Deleted later rather than at once, because the launcher is still
                         // emitting the signal that runs this code.
                         launcher->deleteLater();
                     });
    QObject::connect(launcher, &QProcess::errorOccurred, launcher, [launcher, answer](QProcess::ProcessError error) {
        // A crash raises errorOccurred as well as finished; passing over it here keeps the answer
        // to one. A failed start never raises finished, so it has to be answered and cleaned up
        // here.
        if (error != QProcess::FailedToStart) return;
        answer(Translated(QT_TRANSLATE_NOOP("DocumentOpener",
                                            "xdg-open, with which this desktop opens documents, is not installed")));
        launcher->deleteLater();
    });
    // Started only after both connections are made, so that an immediate failure is heard too.
    launcher->start();
#endif
}

}  // namespace kestavon
