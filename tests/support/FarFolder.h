// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeepFolder.h"
#include "ShareFolder.h"

#include <QDir>
#include <QString>
#include <QTest>

#include <memory>

// A folder where the system's own path limits would stop a plain call: one deeper than
// MAX_PATH ("deep"), or one on a network share ("share"). The test writes and checks files by
// localFile(); the program gets usedFile(), the same file by the path a user would give it.
class FarFolder {
public:
    // The two rows of a test that runs in both, in the column "where".
    static void addRows() {
        QTest::addColumn<QString>("where");
        QTest::newRow("folder deeper than MAX_PATH") << QStringLiteral("deep");
        QTest::newRow("network share") << QStringLiteral("share");
    }

    // The folder `below` (may be empty) inside a deep folder under base, or inside a fresh share
    // folder. Made unless `make` is false, so that a test can see the program make it.
    FarFolder(const QString& where, const QString& base, const QString& below = QString(),
              bool make = true) {
        const QString tail = below.isEmpty() ? QString() : QLatin1Char('/') + below;
        if (where == QLatin1String("deep")) {
            local_ = used_ = DeepFolder::pathBelow(base) + tail;
        } else {
            share_ = std::make_unique<ShareFolder>();
            unavailable_ = share_->unavailable();
            local_ = share_->localPath() + tail;
            used_ = share_->networkPath() + QDir::toNativeSeparators(tail);
            separator_ = QLatin1Char('\\');
        }
        made_ = !make || !unavailable_.isEmpty() || QDir().mkpath(local_);
    }

    // Not empty when the platform gives no such folder: the test skips with it.
    QString unavailable() const { return unavailable_; }
    // False when the folder could not be made.
    bool made() const { return made_; }
    QString localFile(const QString& name) const { return local_ + QLatin1Char('/') + name; }
    QString usedFile(const QString& name) const { return used_ + separator_ + name; }
    QString localFolder() const { return local_; }

private:
    std::unique_ptr<ShareFolder> share_;
    QString unavailable_;
    QString local_;
    QString used_;
    QChar separator_ = QLatin1Char('/');
    bool made_ = false;
};

// Skips the test when the platform gives no such folder, and fails it when it cannot be made.
#define FAR_FOLDER_READY(far)                                                                      \
    do {                                                                                           \
        if (!(far).unavailable().isEmpty())                                                        \
            QSKIP(qPrintable((far).unavailable()));                                                \
        QVERIFY((far).made());                                                                     \
    } while (false)
