#include "ShareFolder.h"

ShareFolder::ShareFolder()
    : unavailable_(QStringLiteral("network paths (\\\\server\\share) are Windows paths")) {}

ShareFolder::~ShareFolder() = default;
