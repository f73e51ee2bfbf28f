// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance/SingleCopy.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <string>

#include <windows.h>

// The claim is a named mutex in this session's namespace, held for the whole run. The system
// closes it with the process, so a copy that crashed does not block the next start. Its name
// is shared with the installer (MutexName).

class TSingleCopy::Claim {
public:
    explicit Claim(HANDLE mutex) : mutex(mutex) {}
    ~Claim() { ::CloseHandle(mutex); }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    HANDLE mutex;
};

void TSingleCopy::ClaimDeleter::operator()(Claim* claim) const {
    delete claim;
}

TSingleCopy::ClaimPtr TSingleCopy::TakeClaim(const QString& settingsFile, Outcome& outcome) {
    const QString name = MutexName(settingsFile);
    const HANDLE mutex =
        ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    const DWORD error = ::GetLastError();
    if (!mutex) {
        // A mutex of that name that this process may not open is a running copy's, started
        // with other rights (as administrator).
        outcome = error == ERROR_ACCESS_DENIED ? Outcome::HeldElsewhere : Outcome::Unavailable;
        return nullptr;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        outcome = Outcome::HeldElsewhere;
        return nullptr;
    }
    outcome = Outcome::Taken;
    return ClaimPtr(new Claim(mutex));
}

QString TSingleCopy::ChannelName(const QString& settingsFile) {
    // Pipe names are machine-wide, while the mutex belongs to this session: the session is
    // part of the name, so copies in other sessions never meet.
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    return QStringLiteral("velumar-") +
           ShortHash(MutexName(settingsFile) + u'/' + QString::number(session));
}

QLocalServer* TSingleCopy::Serve(Claim&, const QString& channel, QObject* parent) {
    auto* server = new QLocalServer(parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(channel))
        return server;
    delete server;
    return nullptr;
}

void TSingleCopy::Reach(QLocalSocket& socket, const QString& channel) {
    socket.connectToServer(channel);
}

void TSingleCopy::LetComeForward(QLocalSocket& socket) {
    // Windows gives the foreground only to the program the user just started, which is this
    // one; it passes that on to the running copy so that its window comes to the front instead
    // of flashing on the taskbar.
    ULONG runningCopy = 0;
    if (::GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(socket.socketDescriptor()),
                                      &runningCopy))
        ::AllowSetForegroundWindow(runningCopy);
}

QString TSingleCopy::LowerCase(const QString& text) {
    std::wstring lower = text.toStdWString();
    ::CharLowerW(lower.data());
    return QString::fromStdWString(lower);
}
