#include "document_opener.h"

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

// What a failed request means, by the code the desktop gave.
struct Failure {
    long long code;
    const char* words;
};

template <std::size_t N>
QString WordsFor(const Failure (&failures)[N], long long code, const QString& otherwise) {
    for (const Failure& failure : failures) {
        if (failure.code == code) return QString::fromUtf8(failure.words);
    }
    return otherwise;
}

#ifdef Q_OS_WIN
// ShellExecute's results of 32 and below.
constexpr Failure kShellFailures[] = {
    {SE_ERR_NOASSOC, "no program on this computer can open it"},
    {SE_ERR_ASSOCINCOMPLETE, "no program on this computer can open it"},
    {ERROR_FILE_NOT_FOUND, "it does not exist"},
    {SE_ERR_ACCESSDENIED, "Windows did not allow it to be opened"},
};
#else
// xdg-open's exit codes other than 0.
constexpr Failure kLauncherFailures[] = {
    {1, "xdg-open, which opens documents on this desktop, did not understand the request"},
    {2, "it does not exist"},
    {3, "no program on this computer can open it"},
    {4, "no program on this computer can open it"},
};
#endif

}  // namespace

void OpenWithDesktop(const QString& path, DocumentAnswer answer) {
#ifdef Q_OS_WIN
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32) {
        answer(QString());
        return;
    }
    answer(WordsFor(kShellFailures, result,
                    QStringLiteral("Windows could not open it (error %1)").arg(static_cast<long long>(result))));
#else
    auto* launcher = new QProcess;
    launcher->setProgram(QStringLiteral("xdg-open"));
    launcher->setArguments({QDir::toNativeSeparators(path)});
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(launcher, &QProcess::finished, launcher,
                     [launcher, answer](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit) {
                             answer(QStringLiteral("xdg-open, which opens documents on this desktop, "
                                                   "stopped unexpectedly"));
                         } else {
                             answer(code == 0 ? QString()
                                              : WordsFor(kLauncherFailures, code,
                                                         QStringLiteral("xdg-open, which opens documents on "
                                                                        "this desktop, failed with code %1")
                                                             .arg(code)));
                         }
                         launcher->deleteLater();
                     });
    QObject::connect(launcher, &QProcess::errorOccurred, launcher, [launcher, answer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        answer(QStringLiteral("xdg-open, with which this desktop opens documents, is not installed"));
        launcher->deleteLater();
    });
    launcher->start();
#endif
}

}  // namespace kestavon
