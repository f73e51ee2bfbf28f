// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One running copy per settings file. Two copies with one settings file would both auto start
// and both send every song change, so the receiver would get each song twice. The first copy
// claims its settings file for as long as it runs and listens for later starts; a later start
// with the same settings file asks it to bring its window forward and ends, before it has
// loaded settings or sent anything. Copies with other settings files (other names, other
// folders) run side by side.
//
// The claim is the platform's own (SingleCopy_posix.cpp, SingleCopy_windows.cpp) and goes with
// the process, so a copy that crashed does not block the next start. It depends on nothing but
// the settings file and the user (on Windows also the session), never on how the program was
// started: a start from the desktop and one from a script with other environment variables meet.
// The request to come forward travels over a local socket (a named pipe on Windows) named after
// the settings file.
class TSingleCopy : public QObject {
    Q_OBJECT
public:
    // Claims settingsFile, a full path, unless a running copy holds it.
    explicit TSingleCopy(const QString& settingsFile, QObject* parent = nullptr);
    ~TSingleCopy() override;
    TSingleCopy(const TSingleCopy&) = delete;
    TSingleCopy& operator=(const TSingleCopy&) = delete;

    // Whether this copy may run: it holds the claim, or the platform would not let any copy
    // take one (then copies run as if alone rather than not at all).
    bool First() const { return FFirst; }

    // In a later copy: asks the running copy to bring its window forward. Returns once that copy
    // has answered, or after a few seconds without an answer (a copy busy with a request to a
    // slow receiver, or one that hangs), so a second start never hangs with it.
    void HandOver();

    // In the first copy: bringForward runs, on this thread, for each later start. A later start
    // sends one short line; a connection that sends anything else, or nothing within 2 s, is
    // dropped without bringing the window forward, and the window runs on meanwhile.
    void OnHandOver(std::function<void()> bringForward);

    // The local socket (the pipe on Windows) that later starts connect to; empty when none.
    QString Channel() const { return FChannel; }
    // Connects socket to a running copy's Channel(), as a later start does.
    static void Reach(QLocalSocket& socket, const QString& channel);

    // The name of the Windows mutex a running copy holds for settingsFile (a full path, either
    // separator): "Local\Velumar-" and the path with its letters lower-cased as the system does
    // (CharLowerW) and every separator a "/". Where that would be longer than MAX_PATH, 260
    // characters, the path is replaced by the lower-case hexadecimal SHA-256 of its UTF-8 bytes
    // (after the lower-casing and the separators). The installer looks for this mutex to refuse
    // to replace or remove a running program: the rule must not change.
    static QString MutexName(const QString& settingsFile);

private:
    enum class Outcome {
        Taken,         // this copy holds the claim
        HeldElsewhere, // a running copy holds it
        Unavailable,   // the platform would not let us claim or check
    };
    class Claim;
    struct ClaimDeleter {
        void operator()(Claim* claim) const;
    };
    using ClaimPtr = std::unique_ptr<Claim, ClaimDeleter>;

    // The platform's part.
    static ClaimPtr TakeClaim(const QString& settingsFile, Outcome& outcome);
    // The local socket's name (Windows: the pipe's), the same in every copy of this user and
    // session that uses settingsFile; empty when there is none.
    static QString ChannelName(const QString& settingsFile);
    // The first copy's server on the channel, a child of parent; null when it cannot listen.
    static QLocalServer* Serve(Claim& claim, const QString& channel, QObject* parent);
    // In the later copy, connected to the running one: lets it take the foreground.
    static void LetComeForward(QLocalSocket& socket);
    // Lower-cases each UTF-16 unit as the platform does for the names of its objects.
    static QString LowerCase(const QString& text);

    // The first 32 hexadecimal digits of the SHA-256 of text's UTF-8 bytes: a short name.
    static QString ShortHash(const QString& text);
    void Listen();
    void Answer(QLocalSocket* socket);
    static void Drop(QLocalSocket* socket);

    ClaimPtr FClaim;
    bool FFirst = true;
    QString FChannel;
    QLocalServer* FServer = nullptr;
    std::function<void()> FBringForward;
};
