#include "formats/CFOImageJPEG.h"

CFOImageJPEG::CFOImageJPEG() {}

CFOImageJPEG::~CFOImageJPEG() {}
