#pragma once

// Path, directory and file specifications; the rights check and file copy.
#include "files/CVXDirSpec.h"
#include "files/CVXFileSpec.h"
#include "files/CVXFileList.h"
#include "files/CVXPathIterator.h"
#include "files/CVXPathSpec.h"
#include "files/FileRightsAndCopy.h"
