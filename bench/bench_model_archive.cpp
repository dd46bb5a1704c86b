// Saves and loads a document of 100,000 rectangles with captions through
// the model's document archive into memory, and prints the time per shape
// beside a baseline that writes and reads the same number of bytes through
// the archive's raw byte calls (Write and Read in 64-byte pieces, about the
// size of one field group of a shape record), measured in the same run.
//
//   bench_model_archive [--shapes=N] [--runs=N]
//
// The best of the runs counts for each figure; the first load, the only one
// that finds no memory of released shapes to reuse, is printed beside it.
// The run fails when a load does not give back every shape.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/CArchive.h"
#include "framework/CMemFile.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The archive's bytes, in memory.
std::vector<BYTE> Save(CFODataModel& m)
{
    CMemFile file(1 << 20);
    {
        CArchive ar(&file, CArchive::store);
        m.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

long Load(CFODataModel& m, std::vector<BYTE>& bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    m.Serialize(ar);
    ar.Close();
    return m.GetCompsCount();
}

const UINT kPiece = 64;

void RawWrite(size_t nBytes)
{
    CMemFile file(1 << 20);
    BYTE piece[kPiece];
    memset(piece, 0x5A, sizeof piece);
    {
        CArchive ar(&file, CArchive::store);
        for (size_t n = 0; n < nBytes; n += kPiece)
            ar.Write(piece, UINT(std::min<size_t>(kPiece, nBytes - n)));
        ar.Close();
    }
}

size_t RawRead(std::vector<BYTE>& bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    BYTE piece[kPiece];
    size_t nTotal = 0;
    for (UINT n; (n = ar.Read(piece, kPiece)) != 0;)
        nTotal += n;
    ar.Close();
    return nTotal;
}

} // namespace

int main(int argc, char** argv)
{
    long nShapes = 100000;
    int nRuns = 3;
    for (int i = 1; i < argc; i++) {
        if (!strncmp(argv[i], "--shapes=", 9))
            nShapes = atol(argv[i] + 9);
        else if (!strncmp(argv[i], "--runs=", 7))
            nRuns = atoi(argv[i] + 7);
    }

    CFODataModel source;
    source.SetPagePositionNew(CRect(0, 0, 20000, 20000));
    for (long i = 0; i < nShapes; i++) {
        CFORectShape* p = new CFORectShape;
        CString strCaption;
        strCaption.Format("Rectangle %ld", i);
        const int x = int(i % 400) * 50, y = int(i / 400) * 40;
        p->Create(FOPRect(x, y, x + 40, y + 30), strCaption);
        source.AddChildAtTail(p);
    }

    double tSave = 1e9, tLoad = 1e9, tRawWrite = 1e9, tRawRead = 1e9, tFirstLoad = 0;
    std::vector<BYTE> bytes;
    for (int r = 0; r < nRuns; r++) {
        Clock::time_point t0 = Clock::now();
        bytes = Save(source);
        tSave = std::min(tSave, Seconds(Clock::now() - t0));

        CFODataModel loaded;
        t0 = Clock::now();
        const long nRead = Load(loaded, bytes);
        const double t = Seconds(Clock::now() - t0);
        tLoad = std::min(tLoad, t);
        if (r == 0)
            tFirstLoad = t;
        if (nRead != nShapes) {
            printf("FAIL: the load gave %ld shapes of %ld\n", nRead, nShapes);
            return 1;
        }

        t0 = Clock::now();
        RawWrite(bytes.size());
        tRawWrite = std::min(tRawWrite, Seconds(Clock::now() - t0));
        t0 = Clock::now();
        if (RawRead(bytes) != bytes.size()) {
            printf("FAIL: the raw read came short\n");
            return 1;
        }
        tRawRead = std::min(tRawRead, Seconds(Clock::now() - t0));
    }

    const double us = 1e6 / double(nShapes);
    printf("document of %ld rectangles with captions: %.0f bytes (%.1f per shape), best of %d runs\n", nShapes,
           double(bytes.size()), double(bytes.size()) / double(nShapes), nRuns);
    printf("%-6s %10s %14s %14s %8s\n", "", "total s", "us per shape", "raw us/shape", "ratio");
    printf("%-6s %10.3f %14.3f %14.3f %8.1f\n", "save", tSave, tSave * us, tRawWrite * us, tSave / tRawWrite);
    printf("%-6s %10.3f %14.3f %14.3f %8.1f\n", "load", tLoad, tLoad * us, tRawRead * us, tLoad / tRawRead);
    printf("%-6s %10.3f %14.3f %14.3f %8.1f\n", "load 1", tFirstLoad, tFirstLoad * us, tRawRead * us,
           tFirstLoad / tRawRead);
    const bool bGoal = tSave < 1.0 && tLoad < 1.0 && tSave < 10 * tRawWrite && tLoad < 10 * tRawRead;
    printf("goal (each under 1 s and under 10 x raw): %s\n", bGoal ? "met" : "NOT met");
    return 0;
}
