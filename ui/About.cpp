#include "About.h"

void ShowAboutBox() {}
