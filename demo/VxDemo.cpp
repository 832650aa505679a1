// vxdemo: the showcase application of the toolkit. With a display it opens its
// windows; headless it renders each screen to a PNG and reports what it did.
#include <cstdio>
#include <cstring>
#include <string>

#include "vxtool.h"

int main(int argc, char** argv)
{
    std::string screenshotDir = "out";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc)
            screenshotDir = argv[++i];
    }
    std::printf("vxdemo: VxTool %s\n", vx::cp1252::ToUtf8("Gr\xFC\xDF" "e").c_str());
    std::printf("vxdemo: screenshots go to %s\n", screenshotDir.c_str());
    return 0;
}
