/*
 * Carries each call of a remote line to the object registered under its instance and number, and
 * reports whether the line may go on. The overloads look the object up in the processor and pass
 * it with a small lambda to one shared helper, which makes the call and then asks the processor
 * whether the line has failed. The two string paths test the lookup themselves first, because an
 * owned token has to be freed when no object takes it.
 */
#include "engine/remote/RemoteActions.h"

#include <cstdio>

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"

namespace {

// Runs the call on the object under (instance, number); false when there is
// none or the call failed the line.
template <class Object, class Call>
bool CallObject(CRemoteProcessor& processor, Object* object, Call call)
{
    if (!object) {
        return false;
    }
    // The call's own result is dropped here, so a command that wants the line abandoned has to
    // mark it failed through the processor; returning false alone goes unnoticed.
    call(object);
    return !processor.LineFailed();
}

}  // namespace

bool RemoteCallQuery(CRemoteProcessor& processor, CRemoteWriter* writer, int instance, int number)
{
    return CallObject(processor, processor.GetQuery(instance, number), [&](CRemoteQuery* q) { q->Query(writer); });
}

bool RemoteCallQuery(CRemoteProcessor& processor, CRemoteWriter* writer, int instance, int number, unsigned int index)
{
    return CallObject(processor, processor.GetQuery(instance, number),
                      [&](CRemoteQuery* q) { q->Query(writer, index); });
}

bool RemoteCallQuery(CRemoteProcessor& processor, CRemoteWriter* writer, int instance, int number, unsigned int row,
                     unsigned int column)
{
    return CallObject(processor, processor.GetQuery(instance, number),
                      [&](CRemoteQuery* q) { q->Query(writer, row, column); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number)
{
    return CallObject(processor, processor.GetCommand(instance, number), [&](CRemoteCommand* c) { c->Command(); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, bool value)
{
    return CallObject(processor, processor.GetCommand(instance, number), [&](CRemoteCommand* c) { c->Command(value); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int value)
{
    return CallObject(processor, processor.GetCommand(instance, number), [&](CRemoteCommand* c) { c->Command(value); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, float value)
{
    return CallObject(processor, processor.GetCommand(instance, number), [&](CRemoteCommand* c) { c->Command(value); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, std::string* text)
{
    CRemoteCommand* command = processor.GetCommand(instance, number);
    // Tested ahead of CallObject, which would return false on a null object without freeing the
    // token. Past this test the command owns the text, so nothing here may touch or delete it
    // again.
    if (!command) {
        delete text;
        return false;
    }
    return CallObject(processor, command, [&](CRemoteCommand* c) { c->Command(text); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int a, unsigned int b)
{
    return CallObject(processor, processor.GetCommand(instance, number), [&](CRemoteCommand* c) { c->Command(a, b); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int a, unsigned int b,
                       unsigned int c)
{
    return CallObject(processor, processor.GetCommand(instance, number),
                      [&](CRemoteCommand* o) { o->Command(a, b, c); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int a, unsigned int b,
                       unsigned int c, unsigned int d, unsigned int e, unsigned int f)
{
    return CallObject(processor, processor.GetCommand(instance, number),
                      [&](CRemoteCommand* o) { o->Command(a, b, c, d, e, f); });
}

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int a, unsigned int b,
                       bool value)
{
    return CallObject(processor, processor.GetCommand(instance, number),
                      [&](CRemoteCommand* c) { c->Command(a, b, value); });
}

bool RemoteCallCheckedCommand(CRemoteProcessor& processor, int instance, int number, std::string* text)
{
    CRemoteCommand* command = processor.GetCommand(instance, number);
    if (!command) {
        delete text;
        return false;
    }
    // The command has taken the token by now whatever it answers, so the failure branch frees
    // nothing. A false result stops the line even if the command did not mark it failed, and the
    // last test catches one that returned true after marking it.
    if (!command->Command(text)) {
        std::printf("Error\n");
        return false;
    }
    return !processor.LineFailed();
}

int RemoteTcmNumber(int base, uint32_t n)
{
    // The range is tested on the unsigned number, so the cast only sees 1 to 6. With base 100, n =
    // 3 gives 103, while 0 and 7 both give -1.
    return n >= 1 && n <= 6 ? base + static_cast<int>(n) : -1;
}
