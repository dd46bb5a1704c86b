#pragma once
// Static drawing and plane-geometry routines of the library. The class has
// no data; its routines are spread over CFODrawHelper_<Topic>.cpp sources.

#include "framework/Framework.h"
#include "framework/CString.h"
#include "framework/CRect.h"
#include "render/FODrawHelperTypes.h"

class CDC;
class CListBox;
class CObList;
class CObject;
class CStringArray;
class CStringList;
class FOPPoint;
class FOPSize;
class FOPRect;
class FOPFraction;

class MVX_API CFODrawHelper
{
public:
    // ---- Rounding and overflow-safe arithmetic

    // ---- Numbers, angles and distances

    // ---- GDI holders, device contexts and drawing surfaces

    // ---- Line and segment intersections

    // ---- Points on lines, nearest points and line distances

    // ---- Parallel curves, fillets, areas and distances to curves

    // ---- Rectangles and bounds

    // ---- Point transforms

    // ---- Bezier conversion and flattening

    // ---- Circles, arcs and ellipses

    // ---- Polygon hit tests and rectangle clipping

    // ---- Gradient fills

    // ---- Alpha painting, glass buttons and drop shadows

    // ---- Bitmaps, icons, screenshots and OLE pictures

    // ---- Colour arithmetic
    // Brightness (r*299 + g*587 + b*114) / 1000 below 143 / above 178.
    static BOOL IsDarkColor(COLORREF color);
    static BOOL IsLightColor(COLORREF color);
    // Shades in the HLS space; keepSaturation leaves the saturation alone.
    static COLORREF MakeColorLighter(COLORREF color, double ratio, int keepSaturation);
    static COLORREF MakeColorDarker(COLORREF color, double ratio, int keepSaturation);
    // A negative ratio turns one into the other.
    static COLORREF MakeLighter(COLORREF color, double ratio);
    static COLORREF MakeDarker(COLORREF color, double ratio);
    static COLORREF LightColor(COLORREF color);
    static COLORREF LightenColor(COLORREF color, double t);
    static COLORREF MixWithColor(COLORREF c1, COLORREF c2, double t);
    static COLORREF MakePale(COLORREF color, double lightness);
    static COLORREF GetRandomColor();

    // ---- Control parts and decorations

    // ---- Path and polygon drawing

    // ---- Text and fonts

    // ---- Paper sizes, units and device resolution
    // Portrait size of a paper kind: 1/100 mm for unit 0, twips otherwise.
    static CSize GetPaperSize(FO_PAPER paper, FOP_UNIT unit);
    static CString GetPaperName(FO_PAPER paper);
    // Paper-format number 0 to 8 of a size in 1/100 mm; 8 for none.
    static unsigned short GetPaperFormat(long width, long height);
    static CSize& Swap(CSize& size);
    static CSize& LandscapeSwap(CSize& size);
    static int GetLogPoint(const int& points, CDC* pDC, int vertical);
    static int GetPointFromLog(const int& logical, CDC* pDC, int vertical);
    // Pixels per inch; 600 by 600 for a device that reports none.
    static void GetResolution(CDC* pDC, long& x, long& y);
    static void GetCorrectDeviceCap(HDC hDC, long& x, long& y);
    static int IsAxisInvert(const CDC& dc);
protected:
    static long TwipsTo100sMM(long twips);
    static CSize ConvertTo100sMM(CSize& size);
    static long LogicToLogic(long value, FOP_UNIT from, FOP_UNIT to);
public:

    // ---- Files, folders and system utilities
    // Paths: backslash and slash both separate components.
    static CString XGetPath(const CString& path, int keepDrive);
    static CString XGetFileName(const CString& path);
    static CString XGetExtension(const CString& path);
    static CString XGetBaseFileName(const CString& path);
    static CString FindExtension(const CString& path);
    static void SplitPath(CString path, CString& folder, CString& name);
    static FO_IMAGETYPE FindType(const CString& extension);
    static CString CalcUniqueId(CString& id);
    static CString RandomString(int, int);

    static int DirectoryExists(const CString& path);
    static int FODirectoryExists(const CString& path);
    static int XFileExists(CString path);
    static int FOMakeDirectory(const CString& path);
    static int XFOPMakeDirectory(const CString& path);
    static int FOMakePath(const CString& path);
    static int XDeleteFile(const CString& path);
    static int RenameFile(const CString& from, const CString& to);
    static int EmptyDirectory(CString& folder);
    static void GetFileFolders(const CString& folder, CStringArray* result, int files);
    static void GetFilesByType(CStringList& result, CString pattern);
    static bool CopyDirAndFiles(CString from, CString to);
    static void SortStringArray(CStringArray& strings, int descending);
    static int GetObjectIndex(const CObList& list, CObject* object);
    // List boxes as files of fixed-size records, one per item.
    static void SaveList(CListBox& list, CString path, int, int recordSize);
    static void LoadList(CListBox& list, CString path, int maxItems, int recordSize);

    // Runs the program associated with file; -1 when it cannot. Callers
    // check where file and parameters came from.
    static unsigned long Execute(const CString& file, const CString& parameters, const CString& folder, int wait);
    static unsigned int GetWheelMouseScrollLines();
    static void MessageBoxExt(CString text, unsigned int type);
    static void DelayMinSeconds(double milliseconds);
    static int IsOutsideApplication(const CPoint& point);

    static CRect GetDesktopRect(HWND window);
    static CRect GetMonitorWorkRect(CPoint point);
    static CRect GetMonitorRectangle();
    static void GetMonitorWorkArea(const int& full, RECT* result, const RECT* nearRect);
    static int LimitToWorkArea(CPoint& point, const CRect& area);
    static void SnapInsertPos(CPoint& point, const CSize& size, const CRect& area);
    static void DoCheckInsertPos(FOPPoint& point, const FOPSize& size, const FOPRect& area);
    static int BeShearDir(const int& handle);

    static void GenerateLineStyle(int width, int style, unsigned long* pattern, int& count);
protected:
    static unsigned int ReadWheelScrollLines();
public:

    // ---- String utilities
    static CString FloatToCStr(double value, int decimals);
    static void TrimMnemonics(CString& text);
    // Replaces until no occurrence is left, also those that replacements form.
    static CString ReplaceString(CString& text, CString find, CString replacement);
    static CString foReplaceString(CString& text, CString find, CString replacement);
    static void GetProductString1(CString& text);
    static void GetProductString2(CString& text);
    static void GetProductString3(CString& text);
    // Orders names that carry a number by that number.
    static int CompareVars(CString first, CString second);
    static CString GetStringAfterSeperator(CString text, CString separator);
    static void TakeFractionStr(const FOPFraction& fraction, CString& text, int noPercentSign);
    static void ConvertToBasicFlags(const unsigned char* types, unsigned char* flags, int count);
};
