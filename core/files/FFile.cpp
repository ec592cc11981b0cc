/*
 * Path string helpers over UTF-16 data names that accept both separator kinds. PathCombine joins
 * its two parts and hands the result to PathCanonicalize. PathCanonicalize copies its input into
 * out unit by unit. mark and a stack of earlier marks record where each component began, so that
 * ".." can cut back to them.
 */
#include "core/files/FFile.h"

#include "platform/FileIo.h"

#include <vector>

namespace FFile
{

namespace
{

bool IsSeparator(char16_t c)
{
    return c == u'\\' || c == u'/';
}

} // namespace

int PathGetFolder(const char16_t* path, std::u16string& out)
{
    out.clear();
    if (!path)
        return 0;
    out = path;
    ToBackslashPath(out);
    // Remove the last component: cut at the last separator, keeping a
    // root separator ("\x" gives "\", "C:\x" gives "C:\").
    std::size_t last = out.rfind(u'\\');
    if (last == std::u16string::npos)
    {
        // A bare drive such as "C:" is kept and gets its '\' below; any other single name has no
        // folder.
        if (!(out.size() == 2 && out[1] == u':'))
            out.clear();
    }
    else if (last == 0 || (last == 2 && out[1] == u':'))
        out.resize(last + 1);
    else
        out.resize(last);
    // For example, "a\b\c" was cut to "a\b" above and becomes "a\b\" here.
    if (!out.empty() && !IsSeparator(out.back()))
        out.push_back(u'\\');
    return 1;
}

int PathCombine(const char16_t* folder, const char16_t* relative, std::u16string& out)
{
    out.clear();
    if (!relative)
        return 0;
    if (!folder)
    {
        out = relative;
        ToBackslashPath(out);
        return 1;
    }
    std::u16string joined(folder);
    // No separator is put between the two parts, so folder must already end in one, as
    // PathGetFolder's result does; "a" and "b" give "ab".
    joined += relative;
    ToBackslashPath(joined);
    return PathCanonicalize(joined.c_str(), out);
}

int PathCanonicalize(const char16_t* path, std::u16string& out)
{
    out.clear();
    if (!path)
        return 0;
    const char16_t* in = path;
    // Leading "./" or ".\" pairs are skipped before anything is written.
    while (in[0] == u'.' && IsSeparator(in[1]))
        in += 2;

    std::vector<std::size_t> stack; // starts of the components below the mark
    std::size_t mark = 0; // start of the component being written
    while (*in)
    {
        char16_t c = *in;
        if (!IsSeparator(c))
        {
            out.push_back(c);
            ++in;
            if (c == u':')
            {
                // Separators right behind a colon are copied, and mark moves behind them, so a
                // ".." never cuts into "C:\".
                while (IsSeparator(*in))
                    out.push_back(*in++);
                mark = out.size();
            }
            continue;
        }

        if (in[1] == u'.' && (in[2] == 0 || IsSeparator(in[2])))
        {
            in += 2; // "\." is dropped
            continue;
        }
        if (in[1] == u'.' && in[2] == u'.' && (in[3] == 0 || IsSeparator(in[3])))
        {
            // mark is the position of the current component's leading separator, so the cut drops
            // the separator with the component and "a\b\..\c" folds to "a\c". With an empty stack
            // the first component goes instead, so "a\..\b" gives "b".
            if (!stack.empty())
            {
                out.resize(mark);
                mark = stack.back();
                stack.pop_back();
            }
            else if (out.size() - mark == 2 && out[mark] == u'.' && out[mark + 1] == u'.')
            {
                // A leading ".." that cannot be folded stays.
                out.push_back(c);
                out.append(u"..");
                // mark now points at the kept "..", so a further unfoldable ".." is kept too, and
                // "..\..\x" stays as written.
                mark = out.size() - 2;
            }
            else
                out.resize(mark);
            in += 3;
            continue;
        }
        if (in[1] == u'.')
        {
            // "\..x" or "\.x": a component that only begins with dots.
            std::size_t dots = in[2] == u'.' ? 2 : 1;
            // A component beginning with dots is pushed like any other, so a later ".." can fold
            // it.
            stack.push_back(mark);
            mark = out.size();
            out.push_back(c);
            out.append(dots, u'.');
            in += 1 + dots;
            continue;
        }
        // Doubled separators are copied as they stand and start no component.
        if (IsSeparator(in[1]))
        {
            out.push_back(c);
            out.push_back(in[1]);
            in += 2;
            continue;
        }
        // A separator with nothing written since mark, as at the start, is dropped; this is how
        // leading separators go.
        if (out.size() > mark)
        {
            stack.push_back(mark);
            mark = out.size();
            out.push_back(c);
        }
        ++in;
    }
    return 1;
}

void ToBackslashPath(std::u16string& path)
{
    for (char16_t& c : path)
    {
        if (c == u'/')
            c = u'\\';
    }
}

void ToSlashPath(std::u16string& path)
{
    for (char16_t& c : path)
    {
        if (c == u'\\')
            c = u'/';
    }
}

int AppendSlash(std::u16string& path)
{
    if (path.empty() || IsSeparator(path.back()))
        return 0;
    path.push_back(u'\\');
    return 1;
}

int PathFileExists(const char16_t* path)
{
    return path && tav::PathExists(path) ? 1 : 0;
}

const char16_t* PathFindFileName(const char16_t* path)
{
    if (!path)
        return nullptr;
    const char16_t* name = path;
    for (const char16_t* p = path; *p; ++p)
    {
        // A separator or colon counts only when something follows it, so "a\b\" gives "b\".
        if ((IsSeparator(*p) || *p == u':') && p[1])
            name = p + 1;
    }
    return name;
}

const char16_t* PathFindExtension(const char16_t* path)
{
    if (!path)
        return nullptr;
    const char16_t* dot = nullptr;
    const char16_t* p = path;
    for (; *p; ++p)
    {
        // A space also ends the extension, so "a.b c" has none and gives the terminator, while
        // "x.tar.gz" gives ".gz".
        if (IsSeparator(*p) || *p == u' ')
            dot = nullptr;
        else if (*p == u'.')
            dot = p;
    }
    return dot ? dot : p;
}

} // namespace FFile
