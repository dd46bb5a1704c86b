#pragma once
// One reader of outside input as the mutation program drives it: a name, the
// seed inputs its own writers make, and a run over one input.
//
// A run answers whether the reader took the input; the archive and file
// exceptions it lets out count as refusals too. Anything else that comes
// out of a run is a failure of the reader.

#include <cstddef>
#include <string>
#include <vector>

typedef std::vector<unsigned char> FuzzBytes;

enum FuzzOutcome { FuzzAccepted, FuzzRefused };

struct FuzzReader
{
    const char* name;
    void (*seeds)(std::vector<FuzzBytes>& out);
    FuzzOutcome (*run)(const FuzzBytes& input);
    // Text readers: tokens (separated by '|') that mutations insert.
    const char* tokens;
};

struct FuzzReaderTable
{
    const FuzzReader* readers;
    size_t count;
};

// The tables of the subsystems (FuzzReaders_*.cpp).
FuzzReaderTable FrameworkFuzzReaders();
FuzzReaderTable GeometryFuzzReaders();
FuzzReaderTable RenderFuzzReaders();
FuzzReaderTable ShapeFuzzReaders();
FuzzReaderTable PortFuzzReaders();
FuzzReaderTable CompositeFuzzReaders();
FuzzReaderTable CompositeScriptFuzzReaders();
FuzzReaderTable BasicFuzzReaders();
FuzzReaderTable LineFuzzReaders();
FuzzReaderTable SpecialFuzzReaders();
FuzzReaderTable ModelFuzzReaders();
FuzzReaderTable BackFuzzReaders();
FuzzReaderTable LineEndFuzzReaders();
FuzzReaderTable ModelArchiveFuzzReaders();
FuzzReaderTable XmlFuzzReaders();
FuzzReaderTable PageFuzzReaders();
FuzzReaderTable LinkFuzzReaders();
FuzzReaderTable TemplateFuzzReaders();
FuzzReaderTable MaskFuzzReaders();
FuzzReaderTable CanvasFileFuzzReaders();
FuzzReaderTable ClipboardFuzzReaders();
FuzzReaderTable DropFuzzReaders();
FuzzReaderTable PasteFuzzReaders();
FuzzReaderTable ControlFuzzReaders();
FuzzReaderTable PageSetFuzzReaders();
