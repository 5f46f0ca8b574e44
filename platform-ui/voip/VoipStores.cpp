/*
 * Gathers typed pointers to the VoIP client's setup and result records, checking the class of each
 * store object before its untyped buffer is cast. The pointers lead into the stores' own buffers,
 * so a write through them changes the store, and nothing here is to be freed. A null client gives
 * a set of nulls, and one failed check leaves the other pointers unaffected.
 */
#include "platform-ui/voip/VoipStores.h"

#include "client/KestaNetTestClient_voip.h"
#include "store/features/KestaVoipRecords.h"

namespace {

// Only an object of the record's class has a buffer of the record's size.
template <class Store, class Record>
Record* bufferOf(CStoreOBJ_base* store)
{
    // dynamic_cast of a null pointer yields null, so a missing object never reaches the buffer
    // call.
    return dynamic_cast<Store*>(store) ? static_cast<Record*>(store->getStoreBuffPtr()) : nullptr;
}

}  // namespace

SVoipStores voipStoresOf(CKestaNetTestClient_voip* c)
{
    SVoipStores s;
    if (!c)
        return s;
    s.checkSetup = bufferOf<CKestaProfile_IpVoipCheck, stIPC_VOIP_Setup>(c->getProfileOBJ_check());
    s.clientSetup = bufferOf<CKestaProfile_IpVoipClient, stIPC_VOIP_Setup>(c->getProfileOBJ_client());
    s.hadrelSetup = bufferOf<CKestaProfile_IpVoipHadrel, stIPC_VOIP_Setup>(c->getProfileOBJ_hadrel());
    s.ipphoneSetup = bufferOf<CKestaProfile_IpVoipIPPhone, stIPC_VOIP_PhoneSetup>(c->getProfileOBJ_ipphone());
    s.checkResult = bufferOf<CKestaResult_IpVoIP_Check, stIPC_VOIP_Result>(c->getResultOBJ_check());
    s.clientResult = bufferOf<CKestaResult_IpVoIP_Client, stIPC_VOIP_Result>(c->getResultOBJ_client());
    s.hadrelResult = bufferOf<CKestaResult_IpVoIP_Hadrel, stIPC_VOIP_Result>(c->getResultOBJ_hadrel());
    s.serverResult = bufferOf<CKestaResult_IpVoIP_Server, stIPC_VOIP_Result>(c->getResultOBJ_server());
    s.ipphoneResult = bufferOf<CKestaResult_IpVoIP_IPPhone, stIPC_VOIP_PhoneResult>(c->getResultOBJ_ipphone());
    return s;
}
