#pragma once
// The in-memory templates of the default style dialog and its two pages.

#include "framework/CDlgTemplateBuilder.h"

// "Theme and Colors", 399 x 311.
CDlgTemplateBuilder FOBuildDefStyleTemplate();
// "General", a child dialog of 213 x 226.
CDlgTemplateBuilder FOBuildDefStyleCloseTemplate();
// "Line and Connector", a child dialog of 215 x 226.
CDlgTemplateBuilder FOBuildDefStyleLineTemplate();
