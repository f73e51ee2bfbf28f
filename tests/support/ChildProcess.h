// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Runs a part of a test in a fresh process of the test program itself, for what the test's own
// process must not do: give up root's rights, live under a resource limit, or die half-way.
// The test program names those parts and offers them to runPartIfChild() first thing in main():
//
//     const QList<ChildProcess::Part> parts{
//         {"load", [](const QString& path) { return loadError(path).toUtf8(); }},
//     };
//     int main(int argc, char* argv[]) {
//         QCoreApplication app(argc, argv);
//         if (const std::optional<int> exitCode = ChildProcess::runPartIfChild(parts))
//             return *exitCode;
//         ...                                   // QTest::qExec(), as QTEST_MAIN does
//     }
//
//     // In a test:
//     const ChildProcess::Outcome child =
//         ChildProcess::run("load", path, ChildProcess::User::Unprivileged);
//     QCOMPARE(child.report, "...");
namespace ChildProcess {

// A part gets one argument (typically a path) and returns its report.
using Body = QByteArray (*)(const QString& argument);
struct Part {
    const char* name;
    Body body;
};

enum class User {
    Same,         // the child runs as the test does
    Unprivileged, // a test running as root becomes "nobody" first, so file permissions apply
};

#ifdef Q_OS_UNIX
// The user and group id of "nobody".
constexpr unsigned NobodyId = 65534;
#endif

struct Outcome {
    // What the part returned; a child that did not end normally with exit code 0 has that
    // added, e.g. "<child exited with 3>", so that a comparison of the report shows it.
    QByteArray report;
    // The child's exit code; -1 when it crashed or did not end within a minute.
    int exitCode = -1;
};

// Starts the test program for the named part and waits for it to end. Its standard error goes
// to the test's (sanitizer reports included).
Outcome run(const char* part, const QString& argument, User user = User::Same);

// In main(), right after the application object: when this process was started by run(), runs
// its part and returns the exit code for main; otherwise returns nothing.
std::optional<int> runPartIfChild(const QList<Part>& parts);

} // namespace ChildProcess
