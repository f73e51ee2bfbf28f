// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A fresh, empty folder that a test reaches by a network path (\\server\share\...) as well as by
// its local one, removed again at the end. Where the platform gives no such path, unavailable()
// says why and the test skips.
//   Windows: the drive's administrative share, \\localhost\C$\...; open to administrators only,
//            and only where those shares are switched on.
//   Wine:    Wine serves \\server\share\... from its prefix's dosdevices\unc\server\share, so the
//            folder is made there and the test reads it as \\localhost\<folder>. Wine takes the
//            plain and the extended-length form alike.
//   Linux:   none; a share mounted there has a local path like any other folder.
class ShareFolder {
public:
    ShareFolder();
    ~ShareFolder();
    ShareFolder(const ShareFolder&) = delete;
    ShareFolder& operator=(const ShareFolder&) = delete;

    // Empty when the folder is ready.
    QString unavailable() const { return unavailable_; }
    QString localPath() const { return localPath_; }
    QString networkPath() const { return networkPath_; }

private:
    QString unavailable_;
    QString localPath_;
    QString networkPath_;
};
