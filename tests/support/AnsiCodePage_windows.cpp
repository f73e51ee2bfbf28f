#include "AnsiCodePage.h"

#include <windows.h>

unsigned systemAnsiCodePage() {
    return ::GetACP();
}
