/*
 * Compiles the forms header, so this unit needs Qt Widgets too; the result is 3.
 */
#include "platform/forms/Urlap.h"
int formsUrlap() { return urlap(); }
