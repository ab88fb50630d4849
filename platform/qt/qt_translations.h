// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Loads Qt's own translations for the user's locale, so that standard menus and buttons speak the
// user's language. Silent where none is installed: Qt's English stays.
void LoadQtTranslations(QCoreApplication& application);
