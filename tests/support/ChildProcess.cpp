// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <exception>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <unistd.h>
#endif

namespace ChildProcess {

namespace {

const QString PartOption = QStringLiteral("--child-part");
constexpr int ChildTimeoutMs = 60000;

// Root reads and writes whatever it likes; "nobody" is held to the file permissions.
bool becomeUnprivileged() {
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        return ::setgroups(0, nullptr) == 0 && ::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0;
#endif
    return true;
}

QString userName(User user) {
    return user == User::Unprivileged ? QStringLiteral("unprivileged") : QStringLiteral("same");
}

} // namespace

Outcome run(const char* part, const QString& argument, User user) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {PartOption, QString::fromUtf8(part), userName(user), argument});
    Outcome outcome;
    if (!child.waitForFinished(ChildTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        outcome.report = "<child did not run to its end: " + child.errorString().toUtf8() + ">";
        return outcome;
    }
    // The report travels as Base64: Windows' text mode would turn its line ends into CR CR LF.
    const QByteArray printed = child.readAllStandardOutput().trimmed();
    const auto decoded =
        QByteArray::fromBase64Encoding(printed, QByteArray::AbortOnBase64DecodingErrors);
    outcome.report = decoded ? *decoded : "<unreadable report: " + printed + ">";
    if (child.exitStatus() != QProcess::NormalExit) {
        outcome.report += "<child crashed>";
        return outcome;
    }
    outcome.exitCode = child.exitCode();
    if (outcome.exitCode != 0)
        outcome.report += "<child exited with " + QByteArray::number(outcome.exitCode) + ">";
    return outcome;
}

std::optional<int> runPartIfChild(const QList<Part>& parts) {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5 || arguments.at(1) != PartOption)
        return std::nullopt;
    const QString name = arguments.at(2);
    const bool unprivileged = arguments.at(3) == userName(User::Unprivileged);
    const QString argument = arguments.at(4);

    Body body = nullptr;
    for (const Part& part : parts) {
        if (name == QLatin1String(part.name))
            body = part.body;
    }
    if (!body) {
        std::fprintf(stderr, "no child part named \"%s\"\n", qPrintable(name));
        return 2;
    }
    QByteArray report;
    if (unprivileged && !becomeUnprivileged()) {
        report = "<cannot drop privileges>";
    } else {
        try {
            report = body(argument);
        } catch (const std::exception& error) {
            report = QByteArray("<unexpected error> ") + error.what();
        }
    }
    const QByteArray printed = report.toBase64();
    const bool written = std::fwrite(printed.constData(), 1, size_t(printed.size()), stdout) ==
                             size_t(printed.size()) &&
                         std::fflush(stdout) == 0;
    return written ? 0 : 1;
}

} // namespace ChildProcess
