#pragma once

// Path, directory and file specifications; the rights check and file copy.
#include "files/DirectoryName.h"
#include "files/FileName.h"
#include "files/CVXFileList.h"
#include "files/CVXPathIterator.h"
#include "files/PathName.h"
#include "files/WTools.h"
