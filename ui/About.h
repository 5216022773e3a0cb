#pragma once

// The About dialog: what the program is for, shown modally from the Help menu.

void ShowAboutBox();
