#include "Portfolio/Schedules.hpp"

#include "Parsing/SMTLIB2.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Preprocessing/Property.hpp"

namespace CASC {

namespace {

/*
 * The entries of each leaf and fallback group. The known entries of the
 * 2019 competition schedule stand whole and in their places, settings this
 * build does not know included: a worker decodes them with a warning and
 * skips those settings, so the entries stay as they were written. The rest
 * of each leaf and group is chosen by bench/choose-schedule from measured
 * runs on the TRAIN and DEV problems; a table that no measurement has
 * filled yet holds only its known entries.
 */
const char* const LEAF_1[] = {
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_2",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_670",
    nullptr};

const char* const LEAF_2[] = {
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_22",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off:nm=0_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_6",
    "lrs+10_8_anc=all_dependent:add=off:sp=occurrence:urr=on:fd=preordered:nwc=1.3:nicw=on:lcm=predicate:bs=on:bsdmm=3:inst=on:afq=1.2:er=known:fsdmm=1_2",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_3",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_5",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_7",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_40",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_11",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_14",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_14",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_41",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_244",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_244",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_244",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_244",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_244",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_244",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_244",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_243",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_243",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_243",
    nullptr};

const char* const LEAF_3[] = {
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_2",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_4",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1419",
    nullptr};

const char* const LEAF_4[] = {
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_2",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_4",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_6",
    "lrs+10_8_anc=all_dependent:add=off:sp=occurrence:urr=on:fd=preordered:nwc=1.3:nicw=on:lcm=predicate:bs=on:bsdmm=3:inst=on:afq=1.2:er=known:fsdmm=1_2",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_3",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_5",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_7",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_40",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_11",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_14",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_14",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_41",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_2054",
    nullptr};

const char* const LEAF_5[] = {
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_1",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_4",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_6",
    "lrs+10_8_anc=all_dependent:add=off:sp=occurrence:urr=on:fd=preordered:nwc=1.3:nicw=on:lcm=predicate:bs=on:bsdmm=3:inst=on:afq=1.2:er=known:fsdmm=1_2",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_3",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_5",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_7",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_40",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_11",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_14",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_14",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_41",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_294",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_294",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_294",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_294",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_293",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_293",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_293",
    nullptr};

const char* const LEAF_6[] = {
    "dis+11_5_afr=on:afp=1000:afq=1.0:amm=off:anc=none:irw=on:lcm=reverse:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:sac=on:sp=occurrence_6",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_4",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_6",
    "lrs+10_8_anc=all_dependent:add=off:sp=occurrence:urr=on:fd=preordered:nwc=1.3:nicw=on:lcm=predicate:bs=on:bsdmm=3:inst=on:afq=1.2:er=known:fsdmm=1_2",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_3",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_5",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_7",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_40",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_11",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_14",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_14",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_41",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_167",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_167",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_167",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_166",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_166",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_166",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_166",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_166",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_166",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_166",
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_166",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_166",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_166",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_166",
    nullptr};

const char* const LEAF_7[] = {
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_7",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1963",
    nullptr};

const char* const LEAF_8[] = {
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_7",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_2168",
    nullptr};

const char* const LEAF_9[] = {
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_7",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_3069",
    nullptr};

const char* const LEAF_10[] = {
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_32",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "lrs+1010_2:1_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_2",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_2058",
    nullptr};

const char* const LEAF_11[] = {
    "dis+1011_5_av=off:gs=on:gsem=on:nwc=1:sos=on:updr=off_3",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_4",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_1602",
    nullptr};

const char* const LEAF_12[] = {
    "dis+11_2_av=off:cond=fast:ep=RST:fsr=off:lma=on:nm=16:nwc=1.2:sp=occurrence:updr=off_1200",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_1",
    nullptr};

const char* const LEAF_13[] = {
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_188",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1319",
    nullptr};

const char* const LEAF_14[] = {
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_38",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_6",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_3",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1574",
    nullptr};

const char* const LEAF_15[] = {
    "lrs+10_1_av=off:fde=unused:irw=on:lcm=predicate:lma=on:nm=6:nwc=1:stl=30:sd=2:ss=axioms:st=5.0:sos=on:sp=reverse_arity_33",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_1448",
    nullptr};

const char* const LEAF_16[] = {
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_25",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_6",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_3",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_3",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_7",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_15",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_40",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_14",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_14",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1854",
    nullptr};

const char* const LEAF_17[] = {
    "dis+4_4_av=off:fsr=off:gs=on:lcm=reverse:lma=on:nm=4:newcnf=on:nwc=1:sd=2:ss=axioms:sos=all:sp=occurrence_8",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:fsr=off_7",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_3",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_7",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_15",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_15",
    "ott+11_5_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_10",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_14",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_14",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_40",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_36",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_291",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_290",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_290",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_290",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_290",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=off_290",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_290",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:ss=off_290",
    nullptr};

const char* const LEAF_18[] = {
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_4",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_426",
    nullptr};

const char* const LEAF_19[] = {
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_6",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_5146",
    nullptr};

const char* const LEAF_20[] = {
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on_18",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_141",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_141",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_141",
    "lrs+2_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_140",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_140",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_140",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_140",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_140",
    "dis+2_8:1_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=on:urr=on:nicw=on:amm=sco:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:fsr=off:inst=on:afq=1.4:gsp=input_only:er=filter_140",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_140",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sac=on:uhcvi=on:sos=off_140",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_140",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_140",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_140",
    "dis-4_2:1_anc=all_dependent:sas=zelmarn:add=off:drc=off:sp=occurrence:abs=on:bce=on:gs=on:nwc=1.1:flr=on:updr=off:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:afp=4000:aac=none:bsdmm=1:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:er=known:fsdmm=1_140",
    "dis+11_5_afr=on:afp=1000:afq=1.0:amm=off:anc=none:irw=on:lcm=reverse:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:sac=on:sp=occurrence_140",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_140",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_140",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_140",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_140",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_140",
    nullptr};

const char* const LEAF_21[] = {
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_136",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_6430",
    nullptr};

const char* const LEAF_22[] = {
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:uhcvi=on_2",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_14",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_56",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_56",
    "lrs+10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_56",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_56",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_56",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_56",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_56",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_56",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_56",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_56",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_56",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_56",
    "dis+2_8:1_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=on:urr=on:nicw=on:amm=sco:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:fsr=off:inst=on:afq=1.4:gsp=input_only:er=filter_55",
    "lrs+1011_20_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=model:urr=on:gs=on:nwc=1.2:updr=off:nicw=on:cond=on:bs=on:afp=1000:aac=none:bsdmm=3:bd=off:fsr=off:aer=off:inst=on:afq=1.4:uhcvi=on:afr=on:er=filter:sfv=off:fsdmm=3_55",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_55",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_55",
    nullptr};

const char* const LEAF_23[] = {
    "dis+10_1_add=off:afp=4000:afq=1.2:anc=none:br=off:cond=on:gs=on:irw=on:lcm=reverse:nwc=10:sd=10:ss=axioms:sos=theory:sac=on:sp=occurrence:urr=on_2",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "ott+1011_2:3_anc=all_dependent:bsr=on:sas=zelmarn:fde=none:add=large:sp=occurrence:erd=off:abs=on:acc=model:urr=on:bce=on:gs=on:nwc=1.5:flr=on:updr=off:nicw=on:cond=fast:lcm=predicate:afp=100000:aac=none:ep=RS:aer=off:afq=2:afr=on:gsp=input_only:fsdmm=1_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_36",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_124",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_124",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_124",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_124",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_124",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_123",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_123",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_123",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_123",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_123",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_123",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_123",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_123",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_123",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_123",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_123",
    "lrs+11_7_anc=none:add=off:drc=off:sp=occurrence:erd=off:abs=on:acc=on:urr=on:fd=off:flr=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:bsdmm=1:afq=1.1:uhcvi=on:gsp=input_only:sfv=off_123",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_123",
    "dis+4_128_anc=none:drc=off:sp=occurrence:erd=off:acc=on:urr=on:gs=on:nwc=1.2:flr=on:sac=on:amm=off:cond=fast:lcm=predicate:afp=40000:fsd=on:bd=off:afq=1.1:gsp=input_only:er=known:sfv=off:fsdmm=3_123",
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_123",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_123",
    nullptr};

const char* const LEAF_24[] = {
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_3",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_6",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_3",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_5",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_19",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_40",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_65",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_65",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_65",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=off_65",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_65",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_65",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_65",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_65",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_65",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:ss=off_65",
    "lrs+10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_65",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_65",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_65",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_65",
    "ott+11_5_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_65",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_65",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_65",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_65",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:nwc=5_65",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:st=2.0:sos=all:urr=on:updr=off:ss=axioms_65",
    "ott+1010_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_65",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:fsr=off_65",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:urr=on:updr=off:sos=on_65",
    "lrs-2_20_bsd=on:drc=off:sp=frequency:abs=on:acc=on:gs=on:nwc=3:flr=on:sac=on:amm=off:cond=on:afp=100000:bsdmm=1:bd=off:afq=1.4:uhcvi=on:afr=on:er=known:fsdmm=3_65",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_65",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_65",
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_65",
    "lrs-10_4:1_anc=all_dependent:bsr=on:add=large:sp=frequency:acc=on:urr=on:fd=preordered:gs=on:nwc=5:amm=off:cond=fast:bs=on:afp=1000:aac=none:afq=1.2:uhcvi=on:afr=on:gsp=input_only:er=filter:fsdmm=1_65",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:urr=ec_only:updr=off:sos=off_65",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_65",
    "dis+1002_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_65",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_65",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_64",
    "dis-4_2:1_anc=all_dependent:sas=zelmarn:add=off:drc=off:sp=occurrence:abs=on:bce=on:gs=on:nwc=1.1:flr=on:updr=off:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:afp=4000:aac=none:bsdmm=1:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:er=known:fsdmm=1_64",
    "dis+3_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_64",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_64",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_64",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_64",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:urr=ec_only:updr=off:sos=on_64",
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_64",
    nullptr};

const char* const LEAF_25[] = {
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_8",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_14",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_55",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=off_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:ss=off_55",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_55",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_55",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lcm=predicate_55",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsr=off:inst=on:afq=1.1:er=filter_55",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_55",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_55",
    "dis+1011_5_av=off:gs=on:gsem=on:nwc=1:sos=on:updr=off_55",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_55",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_55",
    "ott+11_5_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_55",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_55",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_55",
    "ott-1003_8_sas=zelmarn:fde=none:bsd=on:drc=off:sp=frequency:gs=on:nwc=1.2:flr=on:updr=off:sac=on:nicw=on:cond=fast:lcm=predicate:afp=40000:bsdmm=1:bd=off:afq=1.2:uhcvi=on:er=known:sfv=off:fsdmm=1_55",
    "dis-10_8:1_anc=all:sas=zelmarn:fde=none:bsd=on:sp=frequency:acc=on:bce=on:fd=off:nwc=1.7:flr=on:updr=off:amm=off:bs=on:afp=4000:aac=none:bd=off:fsr=off:afq=2:er=known:sfv=off_55",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_55",
    "lrs+1011_20_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=model:urr=on:gs=on:nwc=1.2:updr=off:nicw=on:cond=on:bs=on:afp=1000:aac=none:bsdmm=3:bd=off:fsr=off:aer=off:inst=on:afq=1.4:uhcvi=on:afr=on:er=filter:sfv=off:fsdmm=3_55",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sac=on:uhcvi=on:sos=off_55",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_55",
    "lrs+10_1_av=off:fde=unused:irw=on:lcm=predicate:lma=on:nm=6:nwc=1:stl=30:sd=2:ss=axioms:st=5.0:sos=on:sp=reverse_arity_55",
    "dis+1002_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_55",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:urr=ec_only:updr=off:sos=on_55",
    "ott-4_1_anc=all:bsr=on:sas=zelmarn:fde=none:bsd=on:add=off:sp=reverse_arity:abs=on:bce=on:fd=preordered:nwc=1.7:flr=on:updr=off:cond=on:bs=on:afp=10000:bsdmm=3:bd=off:fsr=off:afq=1.2:uhcvi=on:afr=on:fsdmm=3_55",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_55",
    "lrs+10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_55",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_55",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_55",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_55",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_55",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_54",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_54",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_54",
    nullptr};

const char* const LEAF_26[] = {
    "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:nwc=1:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off_11",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_5",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_1",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:fsr=off_7",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_3",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_3",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_7",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_15",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_15",
    "ott+11_5_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_10",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_14",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_14",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_40",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_36",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_129",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_129",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_129",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_128",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_128",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=off_128",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_128",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:ss=off_128",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_128",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_128",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_128",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_128",
    "lrs+1011_20_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=model:urr=on:gs=on:nwc=1.2:updr=off:nicw=on:cond=on:bs=on:afp=1000:aac=none:bsdmm=3:bd=off:fsr=off:aer=off:inst=on:afq=1.4:uhcvi=on:afr=on:er=filter:sfv=off:fsdmm=3_128",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_128",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_128",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lcm=predicate_128",
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_128",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsr=off:inst=on:afq=1.1:er=filter_128",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_128",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_128",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_128",
    "dis-4_2:1_anc=all_dependent:sas=zelmarn:add=off:drc=off:sp=occurrence:abs=on:bce=on:gs=on:nwc=1.1:flr=on:updr=off:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:afp=4000:aac=none:bsdmm=1:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:er=known:fsdmm=1_128",
    "lrs+11_7_anc=none:add=off:drc=off:sp=occurrence:erd=off:abs=on:acc=on:urr=on:fd=off:flr=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:bsdmm=1:afq=1.1:uhcvi=on:gsp=input_only:sfv=off_128",
    "dis+4_128_anc=none:drc=off:sp=occurrence:erd=off:acc=on:urr=on:gs=on:nwc=1.2:flr=on:sac=on:amm=off:cond=fast:lcm=predicate:afp=40000:fsd=on:bd=off:afq=1.1:gsp=input_only:er=known:sfv=off:fsdmm=3_128",
    nullptr};

const char* const LEAF_27[] = {
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_1",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_1",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_2",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_3",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_7",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_11",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_52",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_52",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_52",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_52",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_52",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_52",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_51",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:ss=off_51",
    "lrs+1011_20_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=model:urr=on:gs=on:nwc=1.2:updr=off:nicw=on:cond=on:bs=on:afp=1000:aac=none:bsdmm=3:bd=off:fsr=off:aer=off:inst=on:afq=1.4:uhcvi=on:afr=on:er=filter:sfv=off:fsdmm=3_51",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lcm=predicate_51",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_51",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_51",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_51",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_51",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_51",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_51",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_51",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_51",
    "dis+4_128_anc=none:drc=off:sp=occurrence:erd=off:acc=on:urr=on:gs=on:nwc=1.2:flr=on:sac=on:amm=off:cond=fast:lcm=predicate:afp=40000:fsd=on:bd=off:afq=1.1:gsp=input_only:er=known:sfv=off:fsdmm=3_51",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_51",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_51",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_51",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=off_51",
    "lrs+11_7_anc=none:add=off:drc=off:sp=occurrence:erd=off:abs=on:acc=on:urr=on:fd=off:flr=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:bsdmm=1:afq=1.1:uhcvi=on:gsp=input_only:sfv=off_51",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_51",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_51",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_51",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsr=off:inst=on:afq=1.1:er=filter_51",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_51",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_51",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_51",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_51",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_51",
    "dis-4_2:1_anc=all_dependent:sas=zelmarn:add=off:drc=off:sp=occurrence:abs=on:bce=on:gs=on:nwc=1.1:flr=on:updr=off:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:afp=4000:aac=none:bsdmm=1:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:er=known:fsdmm=1_51",
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_51",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_51",
    "lrs+1004_3:1_anc=all:bsr=on:sas=zelmarn:bsd=on:sp=frequency:acc=model:bce=on:nwc=2.5:flr=on:updr=off:sac=on:nicw=on:cond=fast:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:aer=off:inst=on:afq=2:uhcvi=on:er=known:sfv=off_51",
    "ott+11_7_anc=none:fde=none:add=off:drc=off:sp=frequency:erd=off:abs=on:acc=on:urr=on:bce=on:nwc=3:flr=on:updr=off:nicw=on:amm=off:lcm=predicate:afp=100000:aac=none:ep=RSTC:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:gsp=input_only:sfv=off:fsdmm=3_51",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sp=reverse_arity_51",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sd=2_51",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:fde=unused_51",
    "dis+11_3_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_51",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:nm=64_51",
    "dis+11_7_av=off:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:bd=off_51",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_51",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:updr=off:urr=ec_only_51",
    "lrs-11_1:2_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_51",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all:bs=off_51",
    nullptr};

const char* const LEAF_28[] = {
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_2",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "lrs+2_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_129",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_129",
    "ott-3_40_anc=none:bsr=on:sas=zelmarn:sp=reverse_arity:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:amm=off:cond=on:afp=10000:aac=none:bsdmm=1:afq=1.4:uhcvi=on:afr=on:gsp=input_only:er=filter:fsdmm=1_129",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:nwc=1.5:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:er=filter_129",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:bce=on:nwc=1.5:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:er=filter_129",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_129",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sac=on:uhcvi=on:sos=off_129",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_129",
    "lrs-4_3_bsr=on:sas=zelmarn:add=off:sp=occurrence:urr=on:nwc=2:updr=off:sac=on:amm=sco:cond=on:afp=1000:bsdmm=1:fsr=off:inst=on:afq=1.1:afr=on_129",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_128",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_128",
    "dis+11_2_av=off:cond=fast:ep=RST:fsr=off:lma=on:nm=16:nwc=1.2:sp=occurrence:updr=off_128",
    "lrs-4_3_bsr=on:sas=zelmarn:add=off:sp=occurrence:nwc=2:sac=on:amm=sco:cond=on:afp=1000:bsdmm=1:fsr=off:inst=on:afq=1.1:afr=on_128",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:gsp=input_only:er=known_128",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_128",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_128",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_128",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_128",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_128",
    nullptr};

const char* const LEAF_29[] = {
    "dis+11_3_afr=on:afp=4000:afq=1.4:anc=none:cond=on:fsr=off:gs=on:lcm=reverse:nm=64:nwc=1:sos=on:sp=reverse_arity_3",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "lrs+10_8_anc=all_dependent:add=off:sp=occurrence:urr=on:fd=preordered:nwc=1.3:nicw=on:lcm=predicate:bs=on:bsdmm=3:inst=on:afq=1.2:er=known:fsdmm=1_2",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_451",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_451",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_451",
    "lrs-4_3_bsr=on:sas=zelmarn:add=off:sp=occurrence:nwc=2:sac=on:amm=sco:cond=on:afp=1000:bsdmm=1:fsr=off:inst=on:afq=1.1:afr=on_451",
    "lrs-4_3_bsr=on:sas=zelmarn:add=off:sp=occurrence:urr=on:nwc=2:updr=off:sac=on:amm=sco:cond=on:afp=1000:bsdmm=1:fsr=off:inst=on:afq=1.1:afr=on_450",
    nullptr};

const char* const LEAF_30[] = {
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_50",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_236",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_236",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_236",
    "lrs+2_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_236",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_236",
    nullptr};

const char* const LEAF_31[] = {
    "dis-11_32_av=off:bs=unit_only:gs=on:irw=on:lma=on:nwc=1:updr=off_34",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_1",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:updr=off_323",
    "ott+10_4:1_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_323",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_323",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0_323",
    nullptr};

const char* const LEAF_32[] = {
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_47",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:updr=off_390",
    "ott+10_4:1_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_390",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0_389",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_389",
    "lrs+2_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_389",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_389",
    nullptr};

const char* const LEAF_33[] = {
    "lrs+10_4:1_av=off:bd=preordered:fde=none:ins=3:lwlo=on:nwc=3:stl=60:sp=reverse_arity_113",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_2469",
    nullptr};

const char* const LEAF_34[] = {
    "lrs+10_28_av=off:ins=3:nwc=1:stl=30_188",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1703",
    nullptr};

const char* const LEAF_35[] = {
    "lrs+10_7_av=off:ins=3:lwlo=on:nwc=1.1:stl=150_80",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_1",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_1",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_1844",
    nullptr};

const char* const LEAF_36[] = {
    "ott+10_20_av=off:ins=3:nwc=1.5:sp=reverse_arity:uhcvi=on_862",
    "ott+10_12_awrs=converge:awrsf=64:av=off:bd=preordered:fde=unused:ins=3:nwc=1.5:sp=frequency:uhcvi=on_2028",
    "lrs+10_3:2_av=off:bd=preordered:ins=3:lwlo=on:nwc=1.1:stl=90:uhcvi=on_529",
    nullptr};

const char* const LEAF_37[] = {
    "ott+10_16_av=off:ins=3:nwc=1.2_1139",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1381",
    nullptr};

const char* const LEAF_38[] = {
    "ott+10_10_av=off:bd=preordered:fde=unused:ins=3:nwc=1.5_37",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_2",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1238",
    nullptr};

const char* const LEAF_39[] = {
    "lrs+10_3_av=off:fde=none:ins=3:lwlo=on:nwc=1.1:stl=60:sp=frequency_93",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_4813",
    nullptr};

const char* const LEAF_40[] = {
    "lrs+10_5:1_av=off:bd=off:ins=3:nwc=2.5:stl=60:sp=reverse_arity_138",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_609",
    nullptr};

// numeric branch
const char* const FALLBACK_NUMERIC[] = {
    "lrs+1011_2:1_afr=on:afp=10000:afq=2.0:amm=off:gsp=input_only:gs=on:inw=on:ile=on:nm=2:nwc=1:sas=z3:tha=off_300",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_300",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_300",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_300",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_300",
    "lrs+1004_3:1_anc=all:bsr=on:sas=zelmarn:bsd=on:sp=frequency:acc=model:bce=on:nwc=2.5:flr=on:updr=off:sac=on:nicw=on:cond=fast:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:aer=off:inst=on:afq=2:uhcvi=on:er=known:sfv=off_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_300",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_300",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_300",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_300",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_300",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_300",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_300",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_300",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_300",
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_300",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:ss=off_300",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_300",
    "lrs+11_7_anc=none:add=off:drc=off:sp=occurrence:erd=off:abs=on:acc=on:urr=on:fd=off:flr=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:bsdmm=1:afq=1.1:uhcvi=on:gsp=input_only:sfv=off_300",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_300",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_300",
    "lrs+1011_20_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=model:urr=on:gs=on:nwc=1.2:updr=off:nicw=on:cond=on:bs=on:afp=1000:aac=none:bsdmm=3:bd=off:fsr=off:aer=off:inst=on:afq=1.4:uhcvi=on:afr=on:er=filter:sfv=off:fsdmm=3_300",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lcm=predicate_300",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sac=on:uhcvi=on:sos=off_300",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_300",
    "dis+1011_5_av=off:gs=on:gsem=on:nwc=1:sos=on:updr=off_300",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_300",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsr=off:inst=on:afq=1.1:er=filter_300",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_300",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_300",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_300",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_300",
    "dis-4_2:1_anc=all_dependent:sas=zelmarn:add=off:drc=off:sp=occurrence:abs=on:bce=on:gs=on:nwc=1.1:flr=on:updr=off:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:afp=4000:aac=none:bsdmm=1:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:er=known:fsdmm=1_300",
    "dis-10_8:1_anc=all:sas=zelmarn:fde=none:bsd=on:sp=frequency:acc=on:bce=on:fd=off:nwc=1.7:flr=on:updr=off:amm=off:bs=on:afp=4000:aac=none:bd=off:fsr=off:afq=2:er=known:sfv=off_300",
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_300",
    "dis+4_128_anc=none:drc=off:sp=occurrence:erd=off:acc=on:urr=on:gs=on:nwc=1.2:flr=on:sac=on:amm=off:cond=fast:lcm=predicate:afp=40000:fsd=on:bd=off:afq=1.1:gsp=input_only:er=known:sfv=off:fsdmm=3_300",
    "dis+11_5_afr=on:afp=1000:afq=1.0:amm=off:anc=none:irw=on:lcm=reverse:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:sac=on:sp=occurrence_300",
    "lrs+10_1_av=off:fde=unused:irw=on:lcm=predicate:lma=on:nm=6:nwc=1:stl=30:sd=2:ss=axioms:st=5.0:sos=on:sp=reverse_arity_300",
    "dis+2_8:1_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=on:urr=on:nicw=on:amm=sco:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:fsr=off:inst=on:afq=1.4:gsp=input_only:er=filter_300",
    "ott+11_7_anc=none:fde=none:add=off:drc=off:sp=frequency:erd=off:abs=on:acc=on:urr=on:bce=on:nwc=3:flr=on:updr=off:nicw=on:amm=off:lcm=predicate:afp=100000:aac=none:ep=RSTC:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:gsp=input_only:sfv=off:fsdmm=3_300",
    "lrs+10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:drc=off:sp=reverse_arity:erd=off:abs=on:bce=on:flr=on:sac=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:aac=none:bsdmm=3:fsd=on:inst=on:afq=1.2:afr=on:gsp=input_only:sfv=off_300",
    "dis+1002_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sp=reverse_arity_300",
    "ott-1003_8_sas=zelmarn:fde=none:bsd=on:drc=off:sp=frequency:gs=on:nwc=1.2:flr=on:updr=off:sac=on:nicw=on:cond=fast:lcm=predicate:afp=40000:bsdmm=1:bd=off:afq=1.2:uhcvi=on:er=known:sfv=off:fsdmm=1_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sd=2_300",
    "dis+11_3_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:fde=unused_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:nm=64_300",
    "dis+11_7_av=off:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:bd=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:urr=ec_only:updr=off:sos=on_300",
    "ott-4_1_anc=all:bsr=on:sas=zelmarn:fde=none:bsd=on:add=off:sp=reverse_arity:abs=on:bce=on:fd=preordered:nwc=1.7:flr=on:updr=off:cond=on:bs=on:afp=10000:bsdmm=3:bd=off:fsr=off:afq=1.2:uhcvi=on:afr=on:fsdmm=3_300",
    "ott-1003_1_anc=all:bsr=on:fde=none:bsd=on:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=1.3:flr=on:nicw=on:cond=fast:lcm=reverse:bs=on:aer=off:afq=1.4:afr=on:gsp=input_only_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:updr=off:urr=ec_only_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_300",
    "ott+11_5_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_300",
    "ott+1011_2:3_anc=all_dependent:bsr=on:sas=zelmarn:fde=none:add=large:sp=occurrence:erd=off:abs=on:acc=model:urr=on:bce=on:gs=on:nwc=1.5:flr=on:updr=off:nicw=on:cond=fast:lcm=predicate:afp=100000:aac=none:ep=RS:aer=off:afq=2:afr=on:gsp=input_only:fsdmm=1_300",
    "lrs+2_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis-2_64_anc=all_dependent:sas=zelmarn:fde=none:drc=off:acc=on:urr=on:fd=off:nwc=3:updr=off:sac=on:cond=on:bs=on:afp=100000:ep=RST:bsdmm=1:bd=off:inst=on:afq=1.4:afr=on:er=filter:sfv=off:fsdmm=3_300",
    "ott+2_1_anc=none:fde=none:drc=off:sp=occurrence:abs=on:acc=on:bce=on:gs=on:nwc=2:updr=off:nicw=on:amm=off:afp=100000:ep=RST:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:gsp=input_only:sfv=off:fsdmm=3_300",
    "dis+11_2_av=off:cond=fast:ep=RST:fsr=off:lma=on:nm=16:nwc=1.2:sp=occurrence:updr=off_300",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_300",
    "ott+1003_5_anc=none:bsr=on:sas=zelmarn:fde=none:sp=frequency:erd=off:fs=off:abs=on:acc=on:urr=on:gs=on:nwc=1.1:updr=off:sac=on:nicw=on:amm=off:cond=on:lcm=predicate:afp=40000:ep=RS:bsdmm=3:fsd=on:fsr=off:afq=1:uhcvi=on:er=known:sfv=off:fsdmm=3_300",
    "lrs+11_2:1_anc=all_dependent:add=large:drc=off:sp=occurrence:abs=on:fd=preordered:nwc=10:flr=on:amm=sco:lcm=predicate:afp=100000:ep=RST:bd=off:inst=on:afq=2:afr=on_300",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:bsd=on:add=large:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.2:flr=on:nicw=on:cond=fast:aac=none:ep=RST:bsdmm=1:fsd=on:bd=off:aer=off:inst=on:afq=1.1:afr=on:gsp=input_only:er=known:sfv=off_300",
    "lrs+3_3:2_anc=none:bsr=on:sas=zelmarn:fde=none:bsd=on:drc=off:erd=off:abs=on:urr=on:bce=on:fd=preordered:nwc=3:flr=on:sac=on:amm=off:lcm=predicate:aac=none:ep=R:bsdmm=3:bd=off:fsr=off:afq=1:er=filter:fsdmm=1_600",
    "lrs+1010_2:1_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_600",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:sac=on:sp=occurrence:nwc=5_600",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:urr=on_600",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:lma=on_600",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:gs=on_600",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:sp=occurrence_600",
    "lrs+4_28_afp=10000:afq=1.2:amm=sco:anc=none:bd=off:bce=on:cond=on:fsr=off:ile=on:irw=on:lcm=reverse:nm=16:newcnf=on:nwc=2:sas=z3:sp=occurrence:tha=off:updr=off:uhcvi=on_600",
    nullptr};

// NEQ, HEQ, PEQ, HNE, NNE
const char* const FALLBACK_EQUALITY[] = {
    "lrs+1011_5:1_afp=100000:afq=1.0:anc=none:bd=off:gsp=input_only:gs=on:gsem=off:lwlo=on:nwc=5:nicw=on:sas=z3:sac=on:updr=off_300",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_300",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_300",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_300",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_300",
    "lrs+1004_3:1_anc=all:bsr=on:sas=zelmarn:bsd=on:sp=frequency:acc=model:bce=on:nwc=2.5:flr=on:updr=off:sac=on:nicw=on:cond=fast:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:aer=off:inst=on:afq=2:uhcvi=on:er=known:sfv=off_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_300",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_300",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_300",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_300",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_300",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_300",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_300",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_300",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_300",
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_300",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:ss=off_300",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_300",
    "lrs+11_7_anc=none:add=off:drc=off:sp=occurrence:erd=off:abs=on:acc=on:urr=on:fd=off:flr=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:bsdmm=1:afq=1.1:uhcvi=on:gsp=input_only:sfv=off_300",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_300",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_300",
    "lrs+1011_20_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=model:urr=on:gs=on:nwc=1.2:updr=off:nicw=on:cond=on:bs=on:afp=1000:aac=none:bsdmm=3:bd=off:fsr=off:aer=off:inst=on:afq=1.4:uhcvi=on:afr=on:er=filter:sfv=off:fsdmm=3_300",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lcm=predicate_300",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sac=on:uhcvi=on:sos=off_300",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_300",
    "dis+1011_5_av=off:gs=on:gsem=on:nwc=1:sos=on:updr=off_300",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_300",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsr=off:inst=on:afq=1.1:er=filter_300",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_300",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_300",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_300",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_300",
    "dis-4_2:1_anc=all_dependent:sas=zelmarn:add=off:drc=off:sp=occurrence:abs=on:bce=on:gs=on:nwc=1.1:flr=on:updr=off:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:afp=4000:aac=none:bsdmm=1:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:er=known:fsdmm=1_300",
    "dis-10_8:1_anc=all:sas=zelmarn:fde=none:bsd=on:sp=frequency:acc=on:bce=on:fd=off:nwc=1.7:flr=on:updr=off:amm=off:bs=on:afp=4000:aac=none:bd=off:fsr=off:afq=2:er=known:sfv=off_300",
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_300",
    "dis+4_128_anc=none:drc=off:sp=occurrence:erd=off:acc=on:urr=on:gs=on:nwc=1.2:flr=on:sac=on:amm=off:cond=fast:lcm=predicate:afp=40000:fsd=on:bd=off:afq=1.1:gsp=input_only:er=known:sfv=off:fsdmm=3_300",
    "dis+11_5_afr=on:afp=1000:afq=1.0:amm=off:anc=none:irw=on:lcm=reverse:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:sac=on:sp=occurrence_300",
    "lrs+10_1_av=off:fde=unused:irw=on:lcm=predicate:lma=on:nm=6:nwc=1:stl=30:sd=2:ss=axioms:st=5.0:sos=on:sp=reverse_arity_300",
    "dis+2_8:1_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=on:urr=on:nicw=on:amm=sco:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:fsr=off:inst=on:afq=1.4:gsp=input_only:er=filter_300",
    "ott+11_7_anc=none:fde=none:add=off:drc=off:sp=frequency:erd=off:abs=on:acc=on:urr=on:bce=on:nwc=3:flr=on:updr=off:nicw=on:amm=off:lcm=predicate:afp=100000:aac=none:ep=RSTC:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:gsp=input_only:sfv=off:fsdmm=3_300",
    "lrs+10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:drc=off:sp=reverse_arity:erd=off:abs=on:bce=on:flr=on:sac=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:aac=none:bsdmm=3:fsd=on:inst=on:afq=1.2:afr=on:gsp=input_only:sfv=off_300",
    "dis+1002_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sp=reverse_arity_300",
    "ott-1003_8_sas=zelmarn:fde=none:bsd=on:drc=off:sp=frequency:gs=on:nwc=1.2:flr=on:updr=off:sac=on:nicw=on:cond=fast:lcm=predicate:afp=40000:bsdmm=1:bd=off:afq=1.2:uhcvi=on:er=known:sfv=off:fsdmm=1_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sd=2_300",
    "dis+11_3_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:fde=unused_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:nm=64_300",
    "dis+11_7_av=off:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:bd=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:urr=ec_only:updr=off:sos=on_300",
    "ott-4_1_anc=all:bsr=on:sas=zelmarn:fde=none:bsd=on:add=off:sp=reverse_arity:abs=on:bce=on:fd=preordered:nwc=1.7:flr=on:updr=off:cond=on:bs=on:afp=10000:bsdmm=3:bd=off:fsr=off:afq=1.2:uhcvi=on:afr=on:fsdmm=3_300",
    "ott-1003_1_anc=all:bsr=on:fde=none:bsd=on:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=1.3:flr=on:nicw=on:cond=fast:lcm=reverse:bs=on:aer=off:afq=1.4:afr=on:gsp=input_only_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:updr=off:urr=ec_only_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_300",
    "ott+11_5_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_300",
    "ott+1011_2:3_anc=all_dependent:bsr=on:sas=zelmarn:fde=none:add=large:sp=occurrence:erd=off:abs=on:acc=model:urr=on:bce=on:gs=on:nwc=1.5:flr=on:updr=off:nicw=on:cond=fast:lcm=predicate:afp=100000:aac=none:ep=RS:aer=off:afq=2:afr=on:gsp=input_only:fsdmm=1_300",
    "lrs+2_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis-2_64_anc=all_dependent:sas=zelmarn:fde=none:drc=off:acc=on:urr=on:fd=off:nwc=3:updr=off:sac=on:cond=on:bs=on:afp=100000:ep=RST:bsdmm=1:bd=off:inst=on:afq=1.4:afr=on:er=filter:sfv=off:fsdmm=3_300",
    "ott+2_1_anc=none:fde=none:drc=off:sp=occurrence:abs=on:acc=on:bce=on:gs=on:nwc=2:updr=off:nicw=on:amm=off:afp=100000:ep=RST:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:gsp=input_only:sfv=off:fsdmm=3_300",
    "dis+11_2_av=off:cond=fast:ep=RST:fsr=off:lma=on:nm=16:nwc=1.2:sp=occurrence:updr=off_300",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_300",
    "ott+1003_5_anc=none:bsr=on:sas=zelmarn:fde=none:sp=frequency:erd=off:fs=off:abs=on:acc=on:urr=on:gs=on:nwc=1.1:updr=off:sac=on:nicw=on:amm=off:cond=on:lcm=predicate:afp=40000:ep=RS:bsdmm=3:fsd=on:fsr=off:afq=1:uhcvi=on:er=known:sfv=off:fsdmm=3_300",
    "lrs+11_2:1_anc=all_dependent:add=large:drc=off:sp=occurrence:abs=on:fd=preordered:nwc=10:flr=on:amm=sco:lcm=predicate:afp=100000:ep=RST:bd=off:inst=on:afq=2:afr=on_300",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:bsd=on:add=large:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.2:flr=on:nicw=on:cond=fast:aac=none:ep=RST:bsdmm=1:fsd=on:bd=off:aer=off:inst=on:afq=1.1:afr=on:gsp=input_only:er=known:sfv=off_300",
    "lrs+3_3:2_anc=none:bsr=on:sas=zelmarn:fde=none:bsd=on:drc=off:erd=off:abs=on:urr=on:bce=on:fd=preordered:nwc=3:flr=on:sac=on:amm=off:lcm=predicate:aac=none:ep=R:bsdmm=3:bd=off:fsr=off:afq=1:er=filter:fsdmm=1_300",
    "lrs+1010_2:1_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:sac=on:sp=occurrence:nwc=5_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:urr=on_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:lma=on_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:gs=on_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:sp=occurrence_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on_300",
    "lrs-2_1_bsr=on:bsd=on:urr=on:bce=on:gs=on:flr=on:amm=off:lcm=predicate:afp=4000:bsdmm=3:inst=on:afq=1.4:uhcvi=on:fsdmm=3_300",
    "lrs+1002_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on_300",
    "lrs-4_3_bsr=on:sas=zelmarn:add=off:sp=occurrence:nwc=2:sac=on:amm=sco:cond=on:afp=1000:bsdmm=1:fsr=off:inst=on:afq=1.1:afr=on_300",
    "lrs-4_3_bsr=on:sas=zelmarn:add=off:sp=occurrence:urr=on:nwc=2:updr=off:sac=on:amm=sco:cond=on:afp=1000:bsdmm=1:fsr=off:inst=on:afq=1.1:afr=on_300",
    "ott-3_40_anc=none:bsr=on:sas=zelmarn:sp=reverse_arity:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:amm=off:cond=on:afp=10000:aac=none:bsdmm=1:afq=1.4:uhcvi=on:afr=on:gsp=input_only:er=filter:fsdmm=1_300",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:nwc=1.5:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:er=filter_300",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:bce=on:nwc=1.5:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:er=filter_300",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:uhcvi=on_300",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_300",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_300",
    "dis+4_4_av=off:fsr=off:gs=on:lcm=reverse:lma=on:nm=4:newcnf=on:nwc=1:sd=2:ss=axioms:sos=all:sp=occurrence_300",
    "dis+10_1_add=off:afp=4000:afq=1.2:anc=none:br=off:cond=on:gs=on:irw=on:lcm=reverse:nwc=10:sd=10:ss=axioms:sos=theory:sac=on:sp=occurrence:urr=on_300",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:gsp=input_only:er=known_300",
    "dis+1011_8_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:lcm=predicate_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:irw=on_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:gs=on_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:cond=fast_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:sac=on:sp=occurrence:nwc=2_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nwc=4:sac=on:sp=occurrence:nm=64_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:bd=off_300",
    "dis+1002_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_300",
    "ott-1003_6_anc=none:bsr=on:sas=zelmarn:erd=off:abs=on:fd=off:nwc=1.2:cond=on:bs=on:aac=none:fsr=off:afq=1.1:er=known_300",
    "dis-2_4:1_anc=none:add=large:abs=on:urr=on:bce=on:fd=preordered:nwc=1.5:flr=on:updr=off:nicw=on:amm=off:cond=fast:bs=on:afp=10000:bsdmm=3:inst=on:afq=1.4:uhcvi=on:afr=on:fsdmm=3_300",
    "lrs-4_3_bsr=on:sas=zelmarn:add=off:sp=occurrence:urr=on:gs=on:nwc=2:flr=on:updr=off:sac=on:nicw=on:amm=sco:cond=on:lcm=predicate:afp=1000:bsdmm=1:fsr=off:inst=on:afq=1.1:afr=on:gsp=input_only_300",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:bce=on:gs=on:nwc=1.5:flr=on:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:gsp=input_only:er=filter_300",
    "ott-1003_6_anc=none:bsr=on:sas=zelmarn:erd=off:abs=on:urr=on:fd=off:nwc=1.2:updr=off:cond=on:bs=on:aac=none:fsr=off:afq=1.1:er=known_300",
    "ott-1003_6_anc=none:bsr=on:sas=zelmarn:erd=off:abs=on:urr=on:fd=off:nwc=1.2:flr=on:updr=off:cond=on:bs=on:aac=none:fsr=off:afq=1.1:gsp=input_only:er=known_300",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:urr=on:bce=on:fd=preordered:gs=on:nwc=2.5:flr=on:updr=off:sac=on:amm=sco:lcm=reverse:bs=on:afp=10000:bsdmm=3:fsr=off:inst=on:afq=1.1:er=filter_300",
    "ott-1_64_anc=all_dependent:sas=zelmarn:fde=none:drc=off:sp=reverse_arity:abs=on:acc=model:urr=on:sac=on:lcm=reverse:bs=on:afp=40000:aac=none:ep=RSTC:bsdmm=3:bd=off:fsr=off:afq=2:afr=on:gsp=input_only:er=filter:fsdmm=3_300",
    "ott+11_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off:st=3.0_300",
    "ott+10_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off_300",
    "ott+11_1_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off_300",
    "ott+11_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off:nm=2_300",
    "ott+11_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off:gs=on_300",
    "ott+11_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:updr=off:urr=off_300",
    "ott+11_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off_300",
    "dis-10_50_anc=all_dependent:sas=zelmarn:sp=reverse_arity:erd=off:urr=on:gs=on:nwc=1.7:amm=off:afp=40000:aac=none:bsdmm=3:fsr=off:afq=1.1:uhcvi=on_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:nwc=5_600",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:st=2.0:sos=all:urr=on:updr=off:ss=axioms_600",
    "ott+1010_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_600",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:fsr=off_600",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:urr=on:updr=off:sos=on_600",
    "lrs-2_20_bsd=on:drc=off:sp=frequency:abs=on:acc=on:gs=on:nwc=3:flr=on:sac=on:amm=off:cond=on:afp=100000:bsdmm=1:bd=off:afq=1.4:uhcvi=on:afr=on:er=known:fsdmm=3_600",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_600",
    "lrs-11_1:2_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_600",
    "ott+11_1_afr=on:anc=none:cond=on:fsr=off:gs=on:gsem=on:lma=on:nwc=1:sac=on:sp=occurrence:updr=off:uhcvi=on_900",
    nullptr};

// FEQ
const char* const FALLBACK_FEQ[] = {
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_300",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_300",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1011_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_300",
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_300",
    "lrs+1010_1:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=reverse_arity_300",
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:cond=on_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lma=on_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=none_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=64_300",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:ss=off_300",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_300",
    "lrs+1002_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_300",
    "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_300",
    "lrs+1010_64_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:urr=on:bce=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1.1:gsp=input_only:er=filter_300",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:abs=on:fd=preordered:nwc=1.2:cond=fast:aac=none:bsdmm=1:aer=off:inst=on:afq=1.1:afr=on:er=known_300",
    "lrs+1011_20_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=model:urr=on:gs=on:nwc=1.2:updr=off:nicw=on:cond=on:bs=on:afp=1000:aac=none:bsdmm=3:bd=off:fsr=off:aer=off:inst=on:afq=1.4:uhcvi=on:afr=on:er=filter:sfv=off:fsdmm=3_300",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:sac=on:amm=off:cond=on:bs=on:afp=10000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on_300",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:lcm=predicate_300",
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_300",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_300",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:fd=preordered:nwc=2.5:sac=on:amm=sco:bs=on:afp=10000:bsdmm=3:fsr=off:inst=on:afq=1.1:er=filter_300",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_300",
    "dis-1003_8:1_bsr=on:sas=zelmarn:bsd=on:erd=off:acc=on:urr=on:bce=on:nwc=1.7:flr=on:amm=sco:lcm=reverse:bs=on:afp=4000:aac=none:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.2:gsp=input_only:er=filter:sfv=off_300",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_300",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_300",
    "lrs+1004_20_anc=none:sas=zelmarn:fde=none:bsd=on:add=off:drc=off:sp=reverse_arity:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=5:flr=on:amm=sco:cond=fast:lcm=predicate:afp=10000:fsd=on:inst=on:afq=1.1:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_300",
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_300",
    "dis-4_2:1_anc=all_dependent:sas=zelmarn:add=off:drc=off:sp=occurrence:abs=on:bce=on:gs=on:nwc=1.1:flr=on:updr=off:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:afp=4000:aac=none:bsdmm=1:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:er=known:fsdmm=1_300",
    "lrs+11_7_anc=none:add=off:drc=off:sp=occurrence:erd=off:abs=on:acc=on:urr=on:fd=off:flr=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:bsdmm=1:afq=1.1:uhcvi=on:gsp=input_only:sfv=off_300",
    "dis+4_128_anc=none:drc=off:sp=occurrence:erd=off:acc=on:urr=on:gs=on:nwc=1.2:flr=on:sac=on:amm=off:cond=fast:lcm=predicate:afp=40000:fsd=on:bd=off:afq=1.1:gsp=input_only:er=known:sfv=off:fsdmm=3_300",
    "dis+2_8:1_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=on:urr=on:nicw=on:amm=sco:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:fsr=off:inst=on:afq=1.4:gsp=input_only:er=filter_300",
    "ott+11_7_anc=none:fde=none:add=off:drc=off:sp=frequency:erd=off:abs=on:acc=on:urr=on:bce=on:nwc=3:flr=on:updr=off:nicw=on:amm=off:lcm=predicate:afp=100000:aac=none:ep=RSTC:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:gsp=input_only:sfv=off:fsdmm=3_300",
    "dis+1011_5_av=off:gs=on:gsem=on:nwc=1:sos=on:updr=off_300",
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_300",
    "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_300",
    "lrs+1004_3:1_anc=all:bsr=on:sas=zelmarn:bsd=on:sp=frequency:acc=model:bce=on:nwc=2.5:flr=on:updr=off:sac=on:nicw=on:cond=fast:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:aer=off:inst=on:afq=2:uhcvi=on:er=known:sfv=off_300",
    "lrs+10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+11_40_anc=all:sas=zelmarn:bsd=on:add=large:drc=off:sp=frequency:abs=on:urr=on:nwc=2.5:flr=on:updr=off:nicw=on:cond=on:lcm=reverse:bs=on:aac=none:bd=off:aer=off:inst=on:afq=2:gsp=input_only:fsdmm=3_300",
    "dis+1002_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sp=reverse_arity_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sd=2_300",
    "dis+11_3_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:fde=unused_300",
    "ott-1003_8_sas=zelmarn:fde=none:bsd=on:drc=off:sp=frequency:gs=on:nwc=1.2:flr=on:updr=off:sac=on:nicw=on:cond=fast:lcm=predicate:afp=40000:bsdmm=1:bd=off:afq=1.2:uhcvi=on:er=known:sfv=off:fsdmm=1_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:nm=64_300",
    "dis+11_7_av=off:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:bd=off_300",
    "lrs+10_1_av=off:fde=unused:irw=on:lcm=predicate:lma=on:nm=6:nwc=1:stl=30:sd=2:ss=axioms:st=5.0:sos=on:sp=reverse_arity_300",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sac=on:uhcvi=on:sos=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:urr=ec_only:updr=off:sos=on_300",
    "dis+11_5_afr=on:afp=1000:afq=1.0:amm=off:anc=none:irw=on:lcm=reverse:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:sac=on:sp=occurrence_300",
    "dis-10_8:1_anc=all:sas=zelmarn:fde=none:bsd=on:sp=frequency:acc=on:bce=on:fd=off:nwc=1.7:flr=on:updr=off:amm=off:bs=on:afp=4000:aac=none:bd=off:fsr=off:afq=2:er=known:sfv=off_300",
    "ott-4_1_anc=all:bsr=on:sas=zelmarn:fde=none:bsd=on:add=off:sp=reverse_arity:abs=on:bce=on:fd=preordered:nwc=1.7:flr=on:updr=off:cond=on:bs=on:afp=10000:bsdmm=3:bd=off:fsr=off:afq=1.2:uhcvi=on:afr=on:fsdmm=3_300",
    "ott-1003_1_anc=all:bsr=on:fde=none:bsd=on:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=1.3:flr=on:nicw=on:cond=fast:lcm=reverse:bs=on:aer=off:afq=1.4:afr=on:gsp=input_only_300",
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:updr=off:urr=ec_only_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_300",
    "ott+11_5_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_300",
    "ott+1011_2:3_anc=all_dependent:bsr=on:sas=zelmarn:fde=none:add=large:sp=occurrence:erd=off:abs=on:acc=model:urr=on:bce=on:gs=on:nwc=1.5:flr=on:updr=off:nicw=on:cond=fast:lcm=predicate:afp=100000:aac=none:ep=RS:aer=off:afq=2:afr=on:gsp=input_only:fsdmm=1_300",
    "dis-2_64_anc=all_dependent:sas=zelmarn:fde=none:drc=off:acc=on:urr=on:fd=off:nwc=3:updr=off:sac=on:cond=on:bs=on:afp=100000:ep=RST:bsdmm=1:bd=off:inst=on:afq=1.4:afr=on:er=filter:sfv=off:fsdmm=3_300",
    "ott+2_1_anc=none:fde=none:drc=off:sp=occurrence:abs=on:acc=on:bce=on:gs=on:nwc=2:updr=off:nicw=on:amm=off:afp=100000:ep=RST:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:gsp=input_only:sfv=off:fsdmm=3_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_300",
    "ott+1003_5_anc=none:bsr=on:sas=zelmarn:fde=none:sp=frequency:erd=off:fs=off:abs=on:acc=on:urr=on:gs=on:nwc=1.1:updr=off:sac=on:nicw=on:amm=off:cond=on:lcm=predicate:afp=40000:ep=RS:bsdmm=3:fsd=on:fsr=off:afq=1:uhcvi=on:er=known:sfv=off:fsdmm=3_300",
    "lrs+11_2:1_anc=all_dependent:add=large:drc=off:sp=occurrence:abs=on:fd=preordered:nwc=10:flr=on:amm=sco:lcm=predicate:afp=100000:ep=RST:bd=off:inst=on:afq=2:afr=on_300",
    "lrs+1003_50_anc=none:sas=zelmarn:add=off:drc=off:sp=reverse_arity:erd=off:abs=on:bce=on:flr=on:sac=on:amm=off:cond=on:lcm=predicate:bs=on:afp=10000:aac=none:bsdmm=3:fsd=on:inst=on:afq=1.2:afr=on:gsp=input_only:sfv=off_300",
    "ott-1_64_anc=all_dependent:sas=zelmarn:fde=none:drc=off:sp=reverse_arity:abs=on:acc=model:urr=on:sac=on:lcm=reverse:bs=on:afp=40000:aac=none:ep=RSTC:bsdmm=3:bd=off:fsr=off:afq=2:afr=on:gsp=input_only:er=filter:fsdmm=3_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:nwc=5_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:st=2.0:sos=all:urr=on:updr=off:ss=axioms_300",
    "ott+1010_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:fsr=off_300",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:urr=on:updr=off:sos=on_300",
    "lrs-1010_24_anc=all:bsr=on:sas=zelmarn:bsd=on:add=large:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.2:flr=on:nicw=on:cond=fast:aac=none:ep=RST:bsdmm=1:fsd=on:bd=off:aer=off:inst=on:afq=1.1:afr=on:gsp=input_only:er=known:sfv=off_300",
    "lrs-2_20_bsd=on:drc=off:sp=frequency:abs=on:acc=on:gs=on:nwc=3:flr=on:sac=on:amm=off:cond=on:afp=100000:bsdmm=1:bd=off:afq=1.4:uhcvi=on:afr=on:er=known:fsdmm=3_300",
    "lrs+3_3:2_anc=none:bsr=on:sas=zelmarn:fde=none:bsd=on:drc=off:erd=off:abs=on:urr=on:bce=on:fd=preordered:nwc=3:flr=on:sac=on:amm=off:lcm=predicate:aac=none:ep=R:bsdmm=3:bd=off:fsr=off:afq=1:er=filter:fsdmm=1_300",
    "dis+4_4_av=off:fsr=off:gs=on:lcm=reverse:lma=on:nm=4:newcnf=on:nwc=1:sd=2:ss=axioms:sos=all:sp=occurrence_300",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_300",
    "lrs-11_1:2_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_300",
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all:bs=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:st=1.2:sos=all:urr=ec_only:updr=off:ss=axioms_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:sp=occurrence_300",
    "lrs-11_2:1_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_300",
    "dis-1004_3_anc=all:bsr=on:bsd=on:add=large:urr=on:gs=on:nwc=5:sac=on:amm=off:cond=fast:lcm=predicate:afp=10000:aac=none:ep=R:afq=1.4:uhcvi=on:fsdmm=3_300",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:urr=on:fd=off:nwc=2:flr=on:sac=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:ep=RS:bsdmm=1:afq=2:afr=on:gsp=input_only:er=filter:sfv=off:fsdmm=1_300",
    "lrs-10_4:1_anc=all_dependent:bsr=on:add=large:sp=frequency:acc=on:urr=on:fd=preordered:gs=on:nwc=5:amm=off:cond=fast:bs=on:afp=1000:aac=none:afq=1.2:uhcvi=on:afr=on:gsp=input_only:er=filter:fsdmm=1_300",
    "lrs-1004_3:1_anc=none:bsr=on:sas=zelmarn:add=large:sp=frequency:erd=off:acc=on:urr=on:bce=on:gs=on:nwc=2.5:flr=on:updr=off:amm=sco:lcm=predicate:afp=10000:aac=none:ep=R:bd=off:inst=on:afq=1.1:gsp=input_only:er=known:sfv=off:fsdmm=3_300",
    "dis+11_1_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:urr=ec_only:updr=off:sos=off_300",
    "dis+4_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "lrs-11_8_anc=all_dependent:sas=zelmarn:add=off:drc=off:erd=off:abs=on:urr=on:fd=preordered:gs=on:nwc=1.5:sac=on:nicw=on:amm=sco:cond=on:lcm=predicate:bs=on:afp=40000:aac=none:ep=R:bsdmm=1:fsd=on:bd=off:afq=2:uhcvi=on:er=known_300",
    "dis-11_2:3_sas=zelmarn:fde=none:bsd=on:add=off:sp=occurrence:abs=on:bce=on:nwc=1.5:flr=on:amm=sco:cond=fast:aac=none:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=2:uhcvi=on:afr=on:er=known:sfv=off:fsdmm=1_300",
    "dis+11_7_bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:av=on_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:sos=all:urr=ec_only:updr=off:st=3.0_300",
    "dis+2_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+3_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:uhcvi=on_300",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sac=on:uhcvi=on:sos=on_300",
    "lrs+1003_28_bsd=on:add=large:drc=off:sp=reverse_arity:abs=on:acc=model:urr=on:fd=preordered:gs=on:nwc=3:updr=off:nicw=on:amm=off:cond=on:bs=on:afp=10000:aac=none:ep=RST:bd=off:fsr=off:afq=2:afr=on:sfv=off:fsdmm=1_300",
    "lrs+2_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+11_3:2_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_4:1_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:gs=off_300",
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:uhcvi=on:nm=0_300",
    "lrs+1002_5_anc=none:bsr=on:sas=zelmarn:add=large:erd=off:acc=on:fd=preordered:nwc=2.5:updr=off:sac=on:amm=sco:bs=on:afp=10000:ep=RS:bsdmm=3:bd=off:fsr=off:inst=on:afq=1.1:er=filter:sfv=off_300",
    "dis+11_7_av=off:bd=preordered:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:bs=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:fsr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:updr=off:urr=off_300",
    "dis+11_16_anc=all:fde=none:bsd=on:sp=occurrence:abs=on:acc=on:urr=on:fd=preordered:gs=on:nwc=1.7:flr=on:updr=off:sac=on:nicw=on:amm=off:cond=on:afp=10000:ep=RS:bsdmm=1:afq=1.1:uhcvi=on:afr=on:sfv=off:fsdmm=1_300",
    "dis+2_4:1_anc=none:add=off:drc=off:sp=frequency:abs=on:acc=on:bce=on:nwc=1.7:updr=off:sac=on:nicw=on:amm=sco:cond=fast:lcm=predicate:afp=100000:aac=none:ep=RS:bd=off:fsr=off:inst=on:afq=1.4:uhcvi=on:gsp=input_only:er=filter:sfv=off:fsdmm=3_300",
    "dis+4_64_bsr=on:sas=zelmarn:fde=none:add=off:sp=reverse_arity:erd=off:urr=on:bce=on:fd=preordered:gs=on:nwc=1.2:sac=on:nicw=on:amm=sco:lcm=reverse:afp=10000:bsdmm=1:bd=off:inst=on:afq=1.1:uhcvi=on:sfv=off:fsdmm=3_300",
    "lrs+1010_2:1_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:sac=on:sp=occurrence:nwc=5_300",
    "lrs-2_1_bsr=on:bsd=on:urr=on:bce=on:gs=on:flr=on:amm=off:lcm=predicate:afp=4000:bsdmm=3:inst=on:afq=1.4:uhcvi=on:fsdmm=3_300",
    "dis+11_2_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:irw=on_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:lma=on_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:gs=on_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:sp=occurrence_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:urr=on_300",
    "lrs+1002_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:lcm=reverse_300",
    "ott+1010_2_anc=none:bsr=on:fde=none:add=off:sp=occurrence:abs=on:acc=on:urr=on:fd=preordered:nwc=1.5:updr=off:amm=sco:cond=fast:lcm=predicate:aac=none:ep=RST:fsd=on:bd=off:inst=on:afq=1:gsp=input_only:sfv=off:fsdmm=1_300",
    "dis+10_1_add=off:afp=4000:afq=1.2:anc=none:br=off:cond=on:gs=on:irw=on:lcm=reverse:nwc=10:sd=10:ss=axioms:sos=theory:sac=on:sp=occurrence:urr=on_300",
    "dis+10_1_add=off:afp=4000:afq=1.2:anc=none:br=off:cond=on:gs=on:irw=on:lcm=reverse:sd=10:ss=axioms:sos=theory:sac=on:sp=occurrence:urr=on:nwc=1_300",
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on:br=off_300",
    "dis+10_1_add=off:afp=4000:afq=1.2:anc=none:br=off:cond=on:gs=on:irw=on:lcm=reverse:nwc=10:sd=10:ss=axioms:sos=theory:sac=on:sp=occurrence:urr=on:bs=off_300",
    "ott-3_12_bsr=on:fde=none:add=large:sp=frequency:acc=on:gs=on:nwc=10:sac=on:amm=sco:cond=fast:lcm=predicate:afp=1000:ep=R:bsdmm=3:bd=off:fsr=off:afq=1.4:uhcvi=on:gsp=input_only_300",
    "lrs+11_6_anc=none:bsr=on:sas=zelmarn:fde=none:sp=occurrence:abs=on:gs=on:nwc=2:flr=on:amm=off:cond=on:bs=on:afp=1000:ep=R:bsdmm=3:bd=off:inst=on:afq=1.2:uhcvi=on:afr=on:gsp=input_only:fsdmm=3_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:sos=off_300",
    "ott-10_8:1_bsr=on:fde=none:bsd=on:add=off:urr=on:fd=preordered:nwc=2:flr=on:sac=on:nicw=on:amm=off:afp=4000:aac=none:bsdmm=3:bd=off:fsr=off:afq=2:uhcvi=on:gsp=input_only:er=known_300",
    "dis+4_2_anc=all_dependent:bsr=on:add=off:sp=frequency:erd=off:acc=on:bce=on:fd=off:gs=on:nwc=4:sac=on:nicw=on:lcm=reverse:bs=on:afp=100000:aac=none:bsdmm=3:fsr=off:inst=on:afq=1.4:uhcvi=on:gsp=input_only_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:newcnf=on:nwc=1.7:sac=on:sp=occurrence:nm=0_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:nm=2_300",
    "dis+4_32_anc=none:bsr=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=preordered:nwc=3:nicw=on:amm=sco:cond=fast:lcm=predicate:afp=4000:bsdmm=1:inst=on:afq=1.4:uhcvi=on:fsdmm=3_300",
    "ott+1011_3_anc=none:fde=none:drc=off:sp=occurrence:erd=off:urr=on:nwc=1.7:flr=on:updr=off:sac=on:nicw=on:bs=on:afp=10000:aac=none:bsdmm=3:fsd=on:bd=off:fsr=off:inst=on:afq=1:uhcvi=on:er=filter:fsdmm=1_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:fde=unused_300",
    "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:nwc=1:stl=30:sd=3:ss=axioms:st=1.2:sp=reverse_arity:urr=on:updr=off:sos=off_300",
    "dis-3_7_bsd=on:drc=off:sp=frequency:abs=on:acc=on:gs=on:nwc=2:flr=on:updr=off:sac=on:amm=sco:cond=on:bs=on:afp=4000:fsr=off:inst=on:afq=2:uhcvi=on:afr=on:gsp=input_only:fsdmm=1_300",
    "lrs-1_16_anc=all:bsr=on:sas=zelmarn:bsd=on:add=off:sp=frequency:erd=off:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:sac=on:amm=sco:cond=fast:bs=on:afp=4000:aac=none:ep=RS:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:afr=on:fsdmm=3_300",
    "lrs+1003_5:4_anc=all_dependent:sas=zelmarn:add=off:drc=off:erd=off:abs=on:acc=model:gs=on:nwc=1.7:sac=on:nicw=on:cond=on:bs=on:afp=10000:ep=R:bsdmm=3:fsd=on:bd=off:fsr=off:aer=off:afq=1.1:uhcvi=on:er=known:sfv=off:fsdmm=1_300",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_300",
    "lrs+3_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:gs=on_300",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence:ss=axioms_300",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence:sos=off_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:fsr=on_300",
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence:av=on_300",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence:fsr=on_300",
    "dis+11_7_bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off:av=off_300",
    "dis+11_1:2_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_300",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=reverse_arity_300",
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence:sos=all_600",
    "lrs-10_32_anc=all:bsr=on:bsd=on:add=off:sp=frequency:abs=on:urr=on:bce=on:gs=on:nwc=1.1:flr=on:sac=on:nicw=on:amm=off:cond=on:lcm=reverse:bs=on:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:gsp=input_only_600",
    "dis+4_5:1_sas=zelmarn:fde=none:bsd=on:add=large:sp=occurrence:urr=on:fd=preordered:nwc=3:flr=on:updr=off:sac=on:nicw=on:afp=100000:aac=none:ep=RSTC:fsd=on:bd=off:fsr=off:inst=on:afq=1.2:gsp=input_only:er=known:fsdmm=1_600",
    "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off:nwc=1_600",
    "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off:nwc=2_600",
    "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nwc=1:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off:nm=0_600",
    "lrs-10_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:nwc=1:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off_600",
    "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:nwc=1:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off:fsr=on_600",
    "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:nwc=1:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off_900",
    "dis+10_1_add=off:afp=4000:afq=1.2:anc=none:br=off:cond=on:gs=on:irw=on:lcm=reverse:nwc=10:sd=10:ss=axioms:sos=theory:sac=on:sp=occurrence:urr=ec_only_900",
    "dis-11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_900",
    "dis+10_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_1200",
    "dis-1002_3_bsd=on:add=large:drc=off:sp=reverse_arity:erd=off:fs=off:gs=on:nwc=2.5:flr=on:nicw=on:amm=sco:cond=fast:bs=on:ep=RS:bsdmm=1:fsr=off:afq=1.2:er=known:sfv=off_1500",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_1200",
    nullptr};

// FNE
const char* const FALLBACK_FNE[] = {
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_300",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_300",
    "dis+11_2_av=off:cond=fast:ep=RST:fsr=off:lma=on:nm=16:nwc=1.2:sp=occurrence:updr=off_300",
    "ott-3_40_anc=none:bsr=on:sas=zelmarn:sp=reverse_arity:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:amm=off:cond=on:afp=10000:aac=none:bsdmm=1:afq=1.4:uhcvi=on:afr=on:gsp=input_only:er=filter:fsdmm=1_300",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:nwc=1.5:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:er=filter_300",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:bce=on:nwc=1.5:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:er=filter_300",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_300",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_300",
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_300",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:gsp=input_only:er=known_300",
    "dis+1011_8_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:lcm=predicate_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:irw=on_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:gs=on_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:cond=fast_300",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:sac=on:sp=occurrence:nwc=2_600",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nwc=4:sac=on:sp=occurrence:nm=64_1500",
    "ott+11_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off_1200",
    nullptr};

// EPR
const char* const FALLBACK_EPR[] = {
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_3000",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:updr=off_200",
    "ott+10_4:1_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0_300",
    "ott+3_2:1_sas=zelmarn:fde=none:bsd=on:drc=off:urr=on:bce=on:gs=on:nwc=1.5:amm=sco:cond=fast:lcm=predicate:afp=4000:fsd=on:bd=off:afq=1:er=filter:fsdmm=3_300",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_300",
    "ott+1004_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:erd=off:abs=on:urr=on:nwc=10:flr=on:amm=off:afp=4000:bsdmm=1:fsr=off:afq=1.4:uhcvi=on:er=known:fsdmm=3_300",
    "ott+3_2:1_sas=zelmarn:urr=on:nwc=1.5:flr=on:updr=off:nicw=on:amm=sco:cond=fast:lcm=predicate:afp=4000:afq=1:er=filter:fsdmm=3_300",
    "ott+1004_2_anc=all_dependent:bsr=on:sas=zelmarn:fde=none:add=large:erd=off:abs=on:urr=on:nwc=10:updr=off:nicw=on:amm=off:afp=4000:bsdmm=1:fsd=on:bd=off:fsr=off:afq=1.4:uhcvi=on:gsp=input_only:er=known:fsdmm=3_300",
    "ott+1_128_anc=none:bsr=on:fde=none:add=off:drc=off:urr=on:bce=on:fd=off:gs=on:nwc=2.5:flr=on:sac=on:cond=on:lcm=predicate:bs=on:afp=1000:aac=none:bsdmm=3:fsd=on:bd=off:aer=off:inst=on:afq=2:uhcvi=on:sfv=off:fsdmm=1_300",
    "ott+1_128_anc=none:bsr=on:add=off:urr=on:bce=on:fd=off:gs=on:nwc=2.5:flr=on:sac=on:cond=on:lcm=reverse:bs=on:afp=1000:aac=none:bsdmm=3:aer=off:inst=on:afq=2:uhcvi=on:gsp=input_only:fsdmm=1_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0:fsr=on_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:nwc=1:sac=on:sp=reverse_arity:urr=on:lma=on_600",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:cond=fast_600",
    "ott+10_64_anc=all:sas=zelmarn:add=large:sp=reverse_arity:erd=off:abs=on:urr=on:fd=off:nwc=1.5:flr=on:sac=on:nicw=on:amm=sco:lcm=reverse:bs=on:afp=40000:aac=none:bsdmm=3:inst=on:afq=1.2:afr=on:er=filter:fsdmm=3_600",
    "ott+3_1_bsr=on:sas=zelmarn:add=off:sp=reverse_arity:erd=off:bce=on:fd=preordered:gs=on:nwc=1.3:amm=sco:lcm=predicate:bs=on:afp=100000:fsr=off:afq=1.1:afr=on:fsdmm=1_900",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:lcm=reverse_1200",
    "dis+4_2_add=large:afr=on:afp=4000:afq=1.2:anc=none:bd=preordered:bce=on:fsr=off:fde=unused:lma=on:nwc=1:sos=all:sac=on:sp=reverse_arity:updr=off_2100",
    nullptr};

// UEQ
const char* const FALLBACK_UEQ[] = {
    "lrs+10_7_av=off:ins=3:lwlo=on:nwc=1.1_1500",
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_300",
    "ott+1010_8_anc=all_dependent:bsr=on:fde=none:add=off:acc=on:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=predicate:afp=100000:aac=none:bsdmm=1:fsd=on:fsr=off:afq=1.1:uhcvi=on:afr=on:gsp=input_only:er=known:sfv=off_300",
    "ott-3_40_anc=none:bsr=on:sas=zelmarn:sp=reverse_arity:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:amm=off:cond=on:afp=10000:aac=none:bsdmm=1:afq=1.4:uhcvi=on:afr=on:gsp=input_only:er=filter:fsdmm=1_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:updr=off_600",
    "ott+2_1_anc=none:fde=none:drc=off:sp=occurrence:abs=on:acc=on:bce=on:gs=on:nwc=2:updr=off:nicw=on:amm=off:afp=100000:ep=RST:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:gsp=input_only:sfv=off:fsdmm=3_600",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off:irw=on_600",
    "ott+1011_2:3_anc=all_dependent:bsr=on:sas=zelmarn:fde=none:add=large:sp=occurrence:erd=off:abs=on:acc=model:urr=on:bce=on:gs=on:nwc=1.5:flr=on:updr=off:nicw=on:cond=fast:lcm=predicate:afp=100000:aac=none:ep=RS:aer=off:afq=2:afr=on:gsp=input_only:fsdmm=1_900",
    "ott-1003_1_anc=all:bsr=on:fde=none:bsd=on:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=1.3:flr=on:nicw=on:cond=fast:lcm=reverse:bs=on:aer=off:afq=1.4:afr=on:gsp=input_only_900",
    "ott+1003_5:1_fde=none:add=off:drc=off:erd=off:gs=on:nwc=2.5:updr=off:nicw=on:amm=sco:lcm=reverse:bs=on:afp=1000:bsdmm=3:fsd=on:inst=on:afq=1.4:afr=on_900",
    "ott+11_7_anc=none:fde=none:add=off:drc=off:sp=frequency:erd=off:abs=on:acc=on:urr=on:bce=on:nwc=3:flr=on:updr=off:nicw=on:amm=off:lcm=predicate:afp=100000:aac=none:ep=RSTC:fsd=on:inst=on:afq=1.2:uhcvi=on:afr=on:gsp=input_only:sfv=off:fsdmm=3_900",
    "ott-1003_8_sas=zelmarn:fde=none:bsd=on:drc=off:sp=frequency:gs=on:nwc=1.2:flr=on:updr=off:sac=on:nicw=on:cond=fast:lcm=predicate:afp=40000:bsdmm=1:bd=off:afq=1.2:uhcvi=on:er=known:sfv=off:fsdmm=1_1200",
    "ott-4_1_anc=all:bsr=on:sas=zelmarn:fde=none:bsd=on:add=off:sp=reverse_arity:abs=on:bce=on:fd=preordered:nwc=1.7:flr=on:updr=off:cond=on:bs=on:afp=10000:bsdmm=3:bd=off:fsr=off:afq=1.2:uhcvi=on:afr=on:fsdmm=3_1200",
    "ott+11_5_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_1200",
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_1200",
    "ott+1003_5_anc=none:bsr=on:sas=zelmarn:fde=none:sp=frequency:erd=off:fs=off:abs=on:acc=on:urr=on:gs=on:nwc=1.1:updr=off:sac=on:nicw=on:amm=off:cond=on:lcm=predicate:afp=40000:ep=RS:bsdmm=3:fsd=on:fsr=off:afq=1:uhcvi=on:er=known:sfv=off:fsdmm=3_1200",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_1500",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_1500",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:gsp=input_only:er=known_2100",
    "ott-1003_6_anc=none:bsr=on:sas=zelmarn:erd=off:abs=on:fd=off:nwc=1.2:cond=on:bs=on:aac=none:fsr=off:afq=1.1:er=known_2100",
    "ott-1003_6_anc=none:bsr=on:sas=zelmarn:erd=off:abs=on:urr=on:fd=off:nwc=1.2:updr=off:cond=on:bs=on:aac=none:fsr=off:afq=1.1:er=known_2100",
    "ott-1003_6_anc=none:bsr=on:sas=zelmarn:erd=off:abs=on:urr=on:fd=off:nwc=1.2:flr=on:updr=off:cond=on:bs=on:aac=none:fsr=off:afq=1.1:gsp=input_only:er=known_2400",
    "lrs+10_4_awrs=decay:awrsf=512:av=off:bd=preordered:fde=unused:ins=3:nwc=2:sp=frequency:uhcvi=on_1200",
    nullptr};

const char* const* const LEAVES[] = {
    nullptr, LEAF_1,  LEAF_2,  LEAF_3,  LEAF_4,  LEAF_5,  LEAF_6,  LEAF_7,  LEAF_8,  LEAF_9,  LEAF_10,
    LEAF_11, LEAF_12, LEAF_13, LEAF_14, LEAF_15, LEAF_16, LEAF_17, LEAF_18, LEAF_19, LEAF_20, LEAF_21,
    LEAF_22, LEAF_23, LEAF_24, LEAF_25, LEAF_26, LEAF_27, LEAF_28, LEAF_29, LEAF_30, LEAF_31, LEAF_32,
    LEAF_33, LEAF_34, LEAF_35, LEAF_36, LEAF_37, LEAF_38, LEAF_39, LEAF_40};

const char* const FINAL_ENTRY = "dis+11_1_3600";
constexpr unsigned OUTSIDE_CATEGORIES = 41;

constexpr uint64_t ARITHMETIC_SORTS = 0x80000 | 0x100000 | 0x200000;
constexpr uint64_t LINEAR_INTEGER_OPERATION = 0x4000000;

void pushAll(const char* const* entries, Schedule& schedule)
{
  for (; *entries; entries++) {
    schedule.push(Lib::vstring(*entries));
  }
}

} // namespace

unsigned Schedules::casc2019Leaf(uint64_t features, unsigned category, unsigned atoms)
{
  if (features & ARITHMETIC_SORTS) {
    if (features & LINEAR_INTEGER_OPERATION) {
      return features == 0x24080000 ? 1 : 2;
    }
    return 3;
  }
  switch (category) {
  case Shell::Property::NEQ:
    return features == 0x1 ? 4 : features == 0x3 ? 5 : 6;
  case Shell::Property::HEQ:
    return 7;
  case Shell::Property::PEQ:
    return features == 0x1 ? 8 : 9;
  case Shell::Property::HNE:
    return 10;
  case Shell::Property::NNE:
    return 11;
  case Shell::Property::FEQ:
    if (atoms > 1000000) {
      return 12;
    }
    if (atoms > 500000) {
      return 13;
    }
    if (atoms > 240000) {
      return 14;
    }
    if (atoms > 200000) {
      return 15;
    }
    if (atoms > 130000) {
      return 16;
    }
    if (atoms > 50000) {
      return 17;
    }
    if (atoms > 20000) {
      return 18;
    }
    switch (features) {
    case 0:
      return atoms <= 21 ? 19 : 20;
    case 0x2:
      return 21;
    case 0x20000:
      return 22;
    case 0x20001:
      return atoms <= 150 ? 23 : 24;
    case 0x20003:
      return 25;
    case 0x2000f:
      return 26;
    default:
      return 27;
    }
  case Shell::Property::FNE:
    return atoms <= 1000 ? 28 : 29;
  case Shell::Property::EPR:
    if (features != 0) {
      return 30;
    }
    return atoms > 1999 ? 31 : 32;
  case Shell::Property::UEQ:
    if (features == 0x1000) {
      return 33;
    }
    if (features == 0x2) {
      return atoms <= 14 ? 34 : atoms > 17 ? 36 : 35;
    }
    if (features != 0) {
      return 40;
    }
    return atoms > 12 ? 37 : atoms <= 10 ? 38 : 39;
  default:
    return OUTSIDE_CATEGORIES;
  }
}

void Schedules::getCasc2019Schedule(const Shell::Property& property, Schedule& quick, Schedule& fallback)
{
  getCasc2019Schedule(property.features(), property.category(), static_cast<unsigned>(property.atomCount()), quick,
                      fallback);
}

void Schedules::getCasc2019Schedule(uint64_t features, unsigned category, unsigned atoms, Schedule& quick,
                                    Schedule& fallback)
{
  unsigned leaf = casc2019Leaf(features, category, atoms);
  if (leaf != OUTSIDE_CATEGORIES) {
    pushAll(LEAVES[leaf], quick);
  }
  if (leaf <= 3) {
    pushAll(FALLBACK_NUMERIC, fallback);
    return;
  }
  if (leaf <= 11) {
    pushAll(FALLBACK_EQUALITY, fallback);
  } else if (leaf <= 27) {
    pushAll(FALLBACK_FEQ, fallback);
  } else if (leaf <= 29) {
    pushAll(FALLBACK_FNE, fallback);
  } else if (leaf <= 32) {
    pushAll(FALLBACK_EPR, fallback);
    return;
  } else if (leaf <= 40) {
    pushAll(FALLBACK_UEQ, fallback);
  }
  fallback.push(Lib::vstring(FINAL_ENTRY));
}

} // namespace CASC

// ---------------------------------------------------------------- satisfiability, 2019

namespace CASC {

namespace {

/*
 * The satisfiability schedule's known entries, whole and in their order,
 * settings this build does not know included (a worker skips them with a
 * warning). The rest is left to bench/choose-schedule --schedule casc_sat,
 * measured on the Satisfiable and CounterSatisfiable TRAIN and DEV problems.
 */
const char* const SAT_LEAF_1[] = {
    "dis+11_3_afp=100000:afq=1.1:amm=sco:anc=none:fsr=off:gs=on:gsem=on:irw=on:lma=on:nwc=10:sac=on_2",
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_1",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_1",
    "ott+10_128_av=off:bs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nm=0:nwc=1:sp=occurrence:urr=on:updr=off:uhcvi=on_3000",
    nullptr};

const char* const SAT_LEAF_2[] = { // PEQ
    "lrs+11_6_aac=none:add=off:afp=100000:afq=1.1:amm=off:anc=none:bd=off:fsr=off:gs=on:gsem=off:nwc=1:sas=z3:stl=30:sp=occurrence_271",
    "dis+11_5:4_add=large:afr=on:afp=1000:afq=2.0:amm=off:anc=none:lwlo=on:nwc=1:sas=z3:sac=on:sp=reverse_arity_36",
    "fmb+10_1_av=off:fmbsr=1.2:fde=unused:updr=off_1755",
    nullptr};

const char* const SAT_LEAF_3[] = { // HNE, NNE
    "fmb+10_1_av=off:fmbsr=1.1:updr=off_7",
    "fmb+10_1_av=off:fmbsr=1.4_57",
    "dis-1_3_av=off:cond=on:fsr=off:gs=on:gsem=on:nwc=1:updr=off_2",
    "dis+11_3_add=large:afp=1000:afq=1.4:amm=off:anc=none:gs=on:lma=on:nwc=1:sas=z3:sac=on:sp=occurrence:updr=off_218",
    nullptr};

const char* const SAT_LEAF_4[] = {
    "ott+11_3_aac=none:afr=on:afp=4000:afq=1.4:amm=off:anc=all:bs=unit_only:bsr=on:bce=on:fde=unused:irw=on:nm=64:newcnf=on:nwc=1:nicw=on:sac=on:sp=reverse_arity:uhcvi=on_31",
    "lrs-10_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_1",
    "fmb+10_1_av=off:fmbsr=1.2:fde=unused:updr=off_2",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_171",
    "lrs+11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_171",
    "lrs+3_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_171",
    "dis+11_3_afp=100000:afq=1.1:amm=sco:anc=none:fsr=off:gs=on:gsem=on:irw=on:lma=on:nwc=10:sac=on_171",
    "lrs+11_6_aac=none:add=off:afp=100000:afq=1.1:amm=off:anc=none:bd=off:fsr=off:gs=on:gsem=off:nwc=1:sas=z3:stl=30:sp=occurrence_170",
    "dis+11_3_add=large:afp=1000:afq=1.4:amm=off:anc=none:gs=on:lma=on:nwc=1:sas=z3:sac=on:sp=occurrence:updr=off_170",
    "lrs-11_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_170",
    "dis+11_5:4_add=large:afr=on:afp=1000:afq=2.0:amm=off:anc=none:lwlo=on:nwc=1:sas=z3:sac=on:sp=reverse_arity_170",
    nullptr};

const char* const SAT_LEAF_5[] = {
    "ott+10_128_av=off:bs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nm=0:nwc=1:sp=occurrence:urr=on:updr=off:uhcvi=on_4",
    "fmb+10_1_av=off:fmbsr=1.2:fde=unused:updr=off_1",
    "dis-10_50_anc=all_dependent:sas=zelmarn:sp=reverse_arity:erd=off:urr=on:gs=on:nwc=1.7:amm=off:afp=40000:aac=none:bsdmm=3:fsr=off:afq=1.1:uhcvi=on_2",
    "dis-4_4_add=large:afr=on:afp=1000:afq=1.4:anc=all_dependent:bs=unit_only:fde=none:gs=on:gsaa=from_current:lma=on:nwc=1.2:sac=on:updr=off_1",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_4",
    "fmb+10_1_av=off:fmbsr=1.4_2198",
    nullptr};

const char* const SAT_LEAF_6[] = {
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_25",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_1",
    "dis+11_3_add=large:afp=1000:afq=1.4:amm=off:anc=none:gs=on:lma=on:nwc=1:sas=z3:sac=on:sp=occurrence:updr=off_1",
    "dis-10_50_anc=all_dependent:sas=zelmarn:sp=reverse_arity:erd=off:urr=on:gs=on:nwc=1.7:amm=off:afp=40000:aac=none:bsdmm=3:fsr=off:afq=1.1:uhcvi=on_2",
    "ott+10_128_av=off:bs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nm=0:nwc=1:sp=occurrence:urr=on:updr=off:uhcvi=on_1",
    "ott+11_3_aac=none:afr=on:afp=4000:afq=1.4:amm=off:anc=all:bs=unit_only:bsr=on:bce=on:fde=unused:irw=on:nm=64:newcnf=on:nwc=1:nicw=on:sac=on:sp=reverse_arity:uhcvi=on_218",
    "dis+11_3_afp=100000:afq=1.1:amm=sco:anc=none:fsr=off:gs=on:gsem=on:irw=on:lma=on:nwc=10:sac=on_218",
    "fmb+10_1_av=off:bce=on:fmbes=smt:fmbsr=1.4:fde=none:ile=on:updr=off_218",
    nullptr};

const char* const SAT_LEAF_7[] = { // EPR, more atoms
    "lrs+2_64_add=large:afp=40000:afq=1.1:bd=off:bs=on:bsr=on:bce=on:fde=unused:irw=on:lma=on:lwlo=on:nwc=1:stl=30:uhcvi=on_50",
    "dis-4_4_add=large:afr=on:afp=1000:afq=1.4:anc=all_dependent:bs=unit_only:fde=none:gs=on:gsaa=from_current:lma=on:nwc=1.2:sac=on:updr=off_353",
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_2528",
    nullptr};

const char* const SAT_FALLBACK[] = {
    "fmb+10_1_av=off:bce=on:fmbes=smt:fmbsr=1.4:fde=none:ile=on:updr=off_600",
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_200",
    "ott+11_3_aac=none:afr=on:afp=4000:afq=1.4:amm=off:anc=all:bs=unit_only:bsr=on:bce=on:fde=unused:irw=on:nm=64:newcnf=on:nwc=1:nicw=on:sac=on:sp=reverse_arity:uhcvi=on_300",
    "dis+11_3_add=large:afp=1000:afq=1.4:amm=off:anc=none:gs=on:lma=on:nwc=1:sas=z3:sac=on:sp=occurrence:updr=off_300",
    "dis+11_3_afp=100000:afq=1.1:amm=sco:anc=none:fsr=off:gs=on:gsem=on:irw=on:lma=on:nwc=10:sac=on_300",
    "fmb+10_1_av=off:fmbsr=1.4_300",
    "dis+11_5:4_add=large:afr=on:afp=1000:afq=2.0:amm=off:anc=none:lwlo=on:nwc=1:sas=z3:sac=on:sp=reverse_arity_300",
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_300",
    "fmb+10_1_av=off:fmbsr=1.1:updr=off_300",
    "fmb+10_1_av=off:fmbsr=1.2:fde=unused:updr=off_300",
    "dis-4_4_add=large:afr=on:afp=1000:afq=1.4:anc=all_dependent:bs=unit_only:fde=none:gs=on:gsaa=from_current:lma=on:nwc=1.2:sac=on:updr=off_300",
    "dis-1_3_av=off:cond=on:fsr=off:gs=on:gsem=on:nwc=1:updr=off_300",
    "dis+4_2:3_bsr=on:bsd=on:sp=reverse_arity:erd=off:acc=on:bce=on:fd=off:nwc=1.3:updr=off:sac=on:amm=off:cond=fast:lcm=predicate:afp=100000:bsdmm=3:afq=1.2:afr=on:er=filter:fsdmm=1_300",
    "dis-1_5_anc=all_dependent:bsr=on:sas=zelmarn:add=off:sp=occurrence:erd=off:acc=on:fd=off:nwc=2:sac=on:nicw=on:amm=sco:cond=on:bs=on:afp=40000:aac=none:bsdmm=1:bd=off:afq=2:afr=on:er=filter:fsdmm=1_300",
    "dis+11_2_av=off:cond=fast:ep=RST:fsr=off:lma=on:nm=16:nwc=1.2:sp=occurrence:updr=off_300",
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_300",
    "ott-3_40_anc=none:bsr=on:sas=zelmarn:sp=reverse_arity:abs=on:urr=on:fd=preordered:nwc=1.5:updr=off:amm=off:cond=on:afp=10000:aac=none:bsdmm=1:afq=1.4:uhcvi=on:afr=on:gsp=input_only:er=filter:fsdmm=1_300",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:nwc=1.5:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:er=filter_300",
    "dis+1_2_anc=all_dependent:bsr=on:sas=zelmarn:add=large:sp=frequency:bce=on:nwc=1.5:amm=off:bs=on:afp=40000:bsdmm=1:fsr=off:afq=1.4:afr=on:er=filter_300",
    "dis-10_50_anc=all_dependent:sas=zelmarn:sp=reverse_arity:erd=off:urr=on:gs=on:nwc=1.7:amm=off:afp=40000:aac=none:bsdmm=3:fsr=off:afq=1.1:uhcvi=on_300",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_300",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:amm=sco:cond=on:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:er=known_300",
    "dis+2_8:1_anc=all:bsr=on:bsd=on:add=large:sp=frequency:acc=on:urr=on:nicw=on:amm=sco:afp=100000:aac=none:ep=RSTC:bsdmm=3:fsd=on:fsr=off:inst=on:afq=1.4:gsp=input_only:er=filter_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:nm=0_300",
    "ott+10_4:1_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on:updr=off_300",
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_300",
    "fmb+10_3:2_av=off:fmbsr=1.6:fde=none:updr=off_300",
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off:fsr=off_300",
    "fmb+10_8_av=off:fmbsr=1.6:fde=none:updr=off_300",
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off:bs=unit_only_300",
    "fmb+10_1:2_av=off:fmbsr=1.6:fde=none:updr=off_300",
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off:bd=off_300",
    "fmb+10_3_av=off:fmbsr=1.6:fde=none:updr=off_300",
    "fmb+2_1_av=off:fmbsr=1.6:fde=none:updr=off_300",
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off:lcm=predicate_600",
    "ott+3_2:1_sas=zelmarn:fde=none:bsd=on:drc=off:urr=on:bce=on:gs=on:nwc=1.5:amm=sco:cond=fast:lcm=predicate:afp=4000:fsd=on:bd=off:afq=1:er=filter:fsdmm=3_600",
    "dis-10_50_anc=all_dependent:sas=zelmarn:drc=off:sp=reverse_arity:erd=off:urr=on:nwc=1.7:updr=off:nicw=on:amm=off:afp=40000:aac=none:bsdmm=3:fsd=on:bd=off:fsr=off:afq=1.1:uhcvi=on:gsp=input_only:sfv=off_600",
    "dis-2_64_anc=all_dependent:sas=zelmarn:fde=none:drc=off:acc=on:urr=on:fd=off:nwc=3:updr=off:sac=on:cond=on:bs=on:afp=100000:ep=RST:bsdmm=1:bd=off:inst=on:afq=1.4:afr=on:er=filter:sfv=off:fsdmm=3_600",
    "ott+2_1_anc=none:fde=none:drc=off:sp=occurrence:abs=on:acc=on:bce=on:gs=on:nwc=2:updr=off:nicw=on:amm=off:afp=100000:ep=RST:bsdmm=3:fsr=off:inst=on:afq=1:uhcvi=on:gsp=input_only:sfv=off:fsdmm=3_600",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_600",
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off:urr=ec_only_900",
    "dis+2_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_900",
    "dis-1004_3_anc=all:bsr=on:bsd=on:add=large:urr=on:gs=on:nwc=5:sac=on:amm=off:cond=fast:lcm=predicate:afp=10000:aac=none:ep=R:afq=1.4:uhcvi=on:fsdmm=3_1200",
    "ott-2_6_sas=zelmarn:add=off:sp=reverse_arity:erd=off:abs=on:bce=on:nwc=10:sac=on:nicw=on:amm=sco:cond=on:lcm=reverse:bs=on:afp=40000:bsdmm=3:inst=on:afq=1.4:gsp=input_only:er=known_1200",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence:cond=fast_1500",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_1800",
    "dis+1011_8_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_1800",
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:sac=on:sp=occurrence:nwc=2_3000",
    "fmb+10_1_av=off:bce=on:fmbes=contour:fmbsr=1.4:fde=unused:updr=off_900",
    nullptr};

const char* const* const SAT_LEAVES[] = {nullptr,    SAT_LEAF_1, SAT_LEAF_2, SAT_LEAF_3,
                                         SAT_LEAF_4, SAT_LEAF_5, SAT_LEAF_6, SAT_LEAF_7};

constexpr unsigned SAT_OUTSIDE_CATEGORIES = 8;

} // namespace

unsigned Schedules::cascSat2019Leaf(unsigned category, unsigned atoms)
{
  switch (category) {
  case Shell::Property::NEQ:
  case Shell::Property::HEQ:
  case Shell::Property::UEQ:
    return 1;
  case Shell::Property::PEQ:
    return 2;
  case Shell::Property::HNE:
  case Shell::Property::NNE:
    return 3;
  case Shell::Property::FEQ:
    return 4;
  case Shell::Property::FNE:
    return 5;
  case Shell::Property::EPR:
    return atoms <= 10000 ? 6 : 7;
  default:
    return SAT_OUTSIDE_CATEGORIES;
  }
}

void Schedules::getCascSat2019Schedule(const Shell::Property& property, Schedule& quick, Schedule& fallback)
{
  getCascSat2019Schedule(property.category(), static_cast<unsigned>(property.atomCount()), quick, fallback);
}

void Schedules::getCascSat2019Schedule(unsigned category, unsigned atoms, Schedule& quick, Schedule& fallback)
{
  unsigned leaf = cascSat2019Leaf(category, atoms);
  if (leaf != SAT_OUTSIDE_CATEGORIES) {
    pushAll(SAT_LEAVES[leaf], quick);
  }
  pushAll(SAT_FALLBACK, fallback);
}

// ---------------------------------------------------------------- SMT-COMP, 2018

namespace {

/*
 * The rows' known entries, whole and in their order, settings this build
 * does not know included (the smtcomp mode skips them silently). The
 * entries after the known first one of UFLIA were chosen from measured runs
 * on the quantified DEV files of the SMT-LIB set; the rest of each row is
 * left to bench/choose-schedule.
 */
const char* const ROW_NONE[] = {nullptr};

const char* const ROW_ALIA[] = {
    "lrs+2_4_add=off:afr=on:afp=40000:afq=1.0:amm=off:anc=none:bd=off:bce=on:fde=none:gs=on:gsem=on:lma=on:nm=64:newcnf=on:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uwa=one_side_interpreted:urr=on:updr=off:uhcvi=on_3",
    "ott-3_2:3_add=off:afr=on:afp=40000:afq=1.0:bsr=on:cond=fast:fsr=off:fde=none:gs=on:ile=on:lma=on:lwlo=on:nm=2:newcnf=on:nwc=1.2:nicw=on:sas=z3:sos=all:sp=reverse_arity:urr=ec_only:updr=off_44",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:inw=on:ile=on:lcm=reverse:lma=on:nm=16:nwc=10:sas=z3:stl=30:sac=on:updr=off_195",
    nullptr};

const char* const ROW_AUFDT_ARITHMETIC[] = { // AUFDTLIA, AUFDTLIRA, AUFDTNIRA
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:stl=30:sac=on:sp=occurrence:urr=on_9",
    "dis+11_5_add=large:afr=on:afp=10000:afq=1.2:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sas=z3:sos=all:sac=on:sp=reverse_arity:urr=on:updr=off_273",
    "dis+1011_2:3_add=large:afr=on:afp=40000:afq=1.0:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sos=on:sac=on:sp=occurrence:tac=axiom:tar=off:urr=on:updr=off_264",
    nullptr};

const char* const ROW_AUFLIA[] = {
    "lrs+1011_1_add=off:afr=on:afp=1000:afq=1.1:amm=off:anc=none:br=off:bce=on:er=filter:gsp=input_only:gs=on:gsaa=full_model:inw=on:ile=on:nm=32:nwc=1.2:sas=z3:stl=30:uwa=one_side_constant:urr=on_7",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_54",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_54",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_54",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_54",
    "dis+11_5_add=large:afp=10000:afq=1.2:afr=on:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=on_54",
    "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:sos=on:sp=occurrence:stl=30:updr=off_54",
    "lrs+11_5_av=off:cond=on:lma=on:newcnf=on:nm=64:nwc=1:stl=30:updr=off_54",
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_54",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_54",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_54",
    "dis+11_2_add=large:afp=1000:afq=1.1:anc=none:fde=none:fsr=off:ile=on:irw=on:lma=on:nm=64:nwc=1:sac=on:sas=z3:sos=all_54",
    "lrs+11_8:1_av=off:cond=on:fde=none:ile=on:nm=16:nwc=1.3:sp=reverse_arity:stl=30:updr=off:urr=on_53",
    "dis+10_3_afp=1000:afq=1.0:afr=on:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_53",
    "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_53",
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:newcnf=on:nm=16:nwc=2.5:sac=on:sas=z3:sos=all:sp=occurrence:updr=off_53",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_53",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_53",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off_53",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=64:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_53",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_53",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_53",
    "dis+11_3_add=large:afp=100000:afq=1.4:amm=off:anc=none:fsr=off:gs=on:ile=on:irw=on:lma=on:nm=32:nwc=1:tha=off:updr=off_53",
    "dis-10_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_53",
    nullptr};

const char* const ROW_AUFNIA[] = {
    "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:stl=30:sos=on:sp=occurrence:updr=off_4",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_204",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_204",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_204",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_204",
    "dis+11_5_add=large:afp=10000:afq=1.2:afr=on:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=on_204",
    "lrs+1011_1_add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=none:bce=on:br=off:er=filter:gs=on:gsaa=full_model:gsp=input_only:ile=on:inw=on:nm=32:nwc=1.2:sas=z3:stl=30:urr=on:uwa=one_side_constant_203",
    nullptr};

const char* const ROW_AUFNIRA[] = {
    "dis+11_2_add=large:afp=1000:afq=1.1:anc=none:fsr=off:fde=none:ile=on:irw=on:lma=on:nm=64:nwc=1:sas=z3:sos=all:sac=on_5",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_68",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_68",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_68",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_68",
    "dis+11_5_add=large:afp=10000:afq=1.2:afr=on:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=on_68",
    "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:sos=on:sp=occurrence:stl=30:updr=off_68",
    "lrs+1011_1_add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=none:bce=on:br=off:er=filter:gs=on:gsaa=full_model:gsp=input_only:ile=on:inw=on:nm=32:nwc=1.2:sas=z3:stl=30:urr=on:uwa=one_side_constant_68",
    "lrs+11_5_av=off:cond=on:lma=on:newcnf=on:nm=64:nwc=1:stl=30:updr=off_68",
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_68",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_68",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_68",
    "lrs+11_8:1_av=off:cond=on:fde=none:ile=on:nm=16:nwc=1.3:sp=reverse_arity:stl=30:updr=off:urr=on_68",
    "dis+10_3_afp=1000:afq=1.0:afr=on:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_68",
    "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_68",
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:newcnf=on:nm=16:nwc=2.5:sac=on:sas=z3:sos=all:sp=occurrence:updr=off_68",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_68",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_68",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off_67",
    nullptr};

const char* const ROW_LIA[] = {
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:nm=16:newcnf=on:nwc=2.5:sas=z3:sos=all:sac=on:sp=occurrence:updr=off_2",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_1",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_82",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_81",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_81",
    nullptr};

const char* const ROW_LRA[] = {
    "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fsr=off:fde=unused:gsp=input_only:ile=on:irw=on:nm=64:newcnf=on:nwc=1.1:sas=z3:sos=all:sp=occurrence:updr=off:uhcvi=on_298",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_57",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_57",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_56",
    nullptr};

const char* const ROW_NIA[] = {
    "dis+11_10_add=off:afr=on:afp=100000:afq=1.2:amm=off:anc=none:cond=on:gs=on:gsem=on:inw=on:ile=on:irw=on:lma=on:nm=64:newcnf=on:nwc=10:sas=z3:sac=on:sp=reverse_arity_2",
    nullptr};

const char* const ROW_NRA[] = {
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sas=z3:sac=on:sp=occurrence_9",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_63",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_62",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_62",
    nullptr};

const char* const ROW_UF[] = {
    "lrs+11_5_av=off:cond=on:lma=on:nm=64:newcnf=on:nwc=1:stl=30:updr=off_22",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_160",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_160",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_160",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_160",
    "dis+11_5_add=large:afp=10000:afq=1.2:afr=on:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=on_160",
    "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:sos=on:sp=occurrence:stl=30:updr=off_160",
    "lrs+1011_1_add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=none:bce=on:br=off:er=filter:gs=on:gsaa=full_model:gsp=input_only:ile=on:inw=on:nm=32:nwc=1.2:sas=z3:stl=30:urr=on:uwa=one_side_constant_160",
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_160",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_160",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_160",
    "dis+11_2_add=large:afp=1000:afq=1.1:anc=none:fde=none:fsr=off:ile=on:irw=on:lma=on:nm=64:nwc=1:sac=on:sas=z3:sos=all_160",
    "lrs+11_8:1_av=off:cond=on:fde=none:ile=on:nm=16:nwc=1.3:sp=reverse_arity:stl=30:updr=off:urr=on_160",
    "dis+10_3_afp=1000:afq=1.0:afr=on:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_160",
    "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_160",
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:newcnf=on:nm=16:nwc=2.5:sac=on:sas=z3:sos=all:sp=occurrence:updr=off_160",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_159",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off_159",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=64:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_159",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_159",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_159",
    "dis+11_3_add=large:afp=100000:afq=1.4:amm=off:anc=none:fsr=off:gs=on:ile=on:irw=on:lma=on:nm=32:nwc=1:tha=off:updr=off_159",
    "dis-10_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_159",
    "ott+11_5:1_aac=none:acc=on:add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:erd=off:fde=none:flr=on:fsd=on:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sfv=off:sp=occurrence:updr=off:urr=on_159",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1:sas=z3:sp=reverse_arity:stl=30:urr=on_159",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:bs=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_159",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:ss=off:tac=axiom:tar=off:updr=off:urr=on_159",
    "dis+1011_3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_159",
    "lrs-1004_1_acc=on:add=large:afp=40000:afq=1.2:amm=sco:anc=all_dependent:bce=on:bsdmm=3:bsr=on:cond=on:er=known:erd=off:fd=preordered:flr=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=2:sac=on:sas=zelmarn:sfv=off:sp=occurrence:updr=off_159",
    "ott+0_3:2_aac=none:add=off:afp=40000:afq=1.4:amm=off:anc=none:bce=on:bsdmm=1:drc=off:fde=none:flr=on:fsdmm=1:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=5:sp=frequency:uhcvi=on:urr=on_159",
    "dis-2_5:1_aac=none:acc=on:add=large:afp=40000:afq=1.4:amm=sco:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=3:bsr=on:cond=fast:er=known:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sfv=off:sp=reverse_arity_159",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=2:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_159",
    "ins+1011_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_159",
    "lrs-4_16_aac=none:abs=on:acc=on:add=large:afp=40000:afq=1.2:afr=on:amm=sco:anc=none:bce=on:bd=off:bs=on:bsr=on:fd=preordered:flr=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.1:sas=zelmarn:sfv=off:sp=frequency:uhcvi=on:urr=on_159",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=ec_only_159",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gs=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_159",
    "dis-11_5_abs=on:acc=on:afp=40000:afq=1.2:amm=sco:anc=all:bd=off:bsd=on:bsr=on:cond=on:erd=off:fd=off:fsd=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_159",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=ec_only_159",
    "dis+1004_12_aac=none:add=large:aer=off:afp=1000:afq=1.2:anc=all_dependent:bsdmm=1:drc=off:erd=off:flr=on:fsd=on:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_159",
    "dis-1004_24_aac=none:abs=on:afp=4000:afq=1:afr=on:amm=off:anc=all_dependent:bce=on:bs=on:bsd=on:cond=fast:drc=off:er=filter:erd=off:fd=preordered:fde=none:fsd=on:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=2.5:sp=frequency:uhcvi=on:updr=off:urr=on_159",
    "ott-4_7_abs=on:acc=model:add=large:afp=4000:afq=2:amm=off:anc=none:bce=on:bs=on:bsdmm=1:cond=on:drc=off:er=known:fd=off:fde=none:fsr=off:gsp=input_only:input_syntax=smtlib2:nwc=10:sp=occurrence:updr=off:urr=on_159",
    "lrs+0_50_acc=on:add=off:afp=10000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=1:cond=fast:drc=off:erd=off:fd=preordered:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=4:sp=occurrence:uhcvi=on:urr=on_159",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=5:sac=on:sas=z3:sp=occurrence_159",
    "ott-10_7_aac=none:acc=on:add=large:afp=1000:afq=1.2:amm=sco:anc=all_dependent:bd=off:bs=on:cond=fast:drc=off:erd=off:fde=none:fsd=on:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.7:sac=on:sfv=off:sp=frequency:uhcvi=on:updr=off:urr=on_159",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=fast:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_159",
    "dis-1_64_aac=none:add=large:afp=100000:afq=1.4:amm=off:bd=off:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:erd=off:fd=off:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=2:sp=reverse_arity:uhcvi=on:urr=on_159",
    "ott+1_8_add=large:afp=40000:afq=2:afr=on:amm=sco:bce=on:bs=on:bsd=on:bsdmm=1:drc=off:er=known:fd=off:fde=none:flr=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.3:sac=on:sp=reverse_arity:urr=on_159",
    "ott-1003_3:1_aac=none:add=off:afp=100000:afq=1:afr=on:amm=sco:bce=on:bd=off:bs=on:bsd=on:cond=on:drc=off:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sfv=off:sp=occurrence:uhcvi=on:urr=on_159",
    "lrs+1003_5:1_aac=none:abs=on:add=off:afp=1000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=3:bsr=on:ep=R:er=filter:erd=off:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=2.5:sac=on:uhcvi=on:updr=off:urr=on_159",
    "lrs-1010_5_acc=model:add=off:afp=40000:afq=1.2:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=3:bsr=on:cond=on:ep=RST:er=known:erd=off:fd=preordered:flr=on:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sp=reverse_arity:updr=off:urr=on_159",
    "dis+2_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_159",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:ile=on:irw=on:igbrr=0.3:igpr=on:igrr=128/1:igrp=200:igrpq=1.3:igs=1003:igwr=on:lcm=reverse:lma=on:nm=2:newcnf=on:nwc=1:updr=off:uhcvi=on_195",
    "ott+2_10_aac=none:abs=on:acc=on:add=large:aer=off:afp=4000:afq=1:afr=on:bce=on:bd=off:bs=on:bsd=on:bsr=on:fd=off:fde=none:flr=on:fsd=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sp=occurrence_159",
    "lrs+3_14_aac=none:abs=on:add=off:afp=40000:afq=2:afr=on:amm=sco:anc=none:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:er=filter:flr=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sp=frequency:uhcvi=on_159",
    "ins+11_2:3_av=off:cond=on:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_159",
    "lrs+4_16_add=large:afp=40000:afq=1:amm=off:bce=on:bd=off:bs=on:bsd=on:cond=fast:fd=off:fde=none:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sp=reverse_arity:updr=off_159",
    "fmb+10_1_av=off:bce=on:fmbes=smt:fmbsr=1.6:fde=none:ile=on:nm=64:updr=off_848",
    "dis-1010_5_aac=none:abs=on:afp=1000:afq=2:afr=on:amm=off:anc=all:bsd=on:bsr=on:ep=R:er=known:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nwc=2:sac=on:sas=zelmarn:sp=reverse_arity:urr=on_159",
    "lrs+2_2:3_aac=none:abs=on:acc=model:add=large:afp=40000:afq=1.2:anc=all_dependent:bce=on:bd=off:drc=off:erd=off:flr=on:fsr=off:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.7:sac=on:sfv=off:sp=occurrence:updr=off_159",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sos=on:sp=occurrence_159",
    "ott+2_24_aac=none:abs=on:add=off:afq=1.2:amm=sco:bd=off:bsd=on:bsdmm=3:drc=off:erd=off:fde=none:fsd=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=10:sas=zelmarn:sfv=off:sp=reverse_arity_159",
    "lrs+1011_4_acc=model:add=large:afp=1000:afq=1.2:anc=all:bsd=on:bsdmm=1:drc=off:ep=RS:erd=off:fd=preordered:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=5:sas=zelmarn:uhcvi=on_159",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lcm=predicate:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_159",
    nullptr};

const char* const ROW_UFDT[] = {
    "lrs+11_8:1_av=off:cond=on:fde=none:ile=on:nm=16:nwc=1.3:stl=30:sp=reverse_arity:urr=on:updr=off_135",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=2:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_1",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_181",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_181",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_181",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_181",
    "dis+11_5_add=large:afp=10000:afq=1.2:afr=on:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=on_181",
    "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:sos=on:sp=occurrence:stl=30:updr=off_181",
    "lrs+1011_1_add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=none:bce=on:br=off:er=filter:gs=on:gsaa=full_model:gsp=input_only:ile=on:inw=on:nm=32:nwc=1.2:sas=z3:stl=30:urr=on:uwa=one_side_constant_181",
    "lrs+11_5_av=off:cond=on:lma=on:newcnf=on:nm=64:nwc=1:stl=30:updr=off_181",
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_180",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_180",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_180",
    "dis+11_2_add=large:afp=1000:afq=1.1:anc=none:fde=none:fsr=off:ile=on:irw=on:lma=on:nm=64:nwc=1:sac=on:sas=z3:sos=all_180",
    "dis+10_3_afp=1000:afq=1.0:afr=on:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_180",
    "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_180",
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:newcnf=on:nm=16:nwc=2.5:sac=on:sas=z3:sos=all:sp=occurrence:updr=off_180",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_180",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_180",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off_180",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=64:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_180",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_180",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_180",
    "dis+11_3_add=large:afp=100000:afq=1.4:amm=off:anc=none:fsr=off:gs=on:ile=on:irw=on:lma=on:nm=32:nwc=1:tha=off:updr=off_180",
    "dis-10_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_180",
    "ott+11_5:1_aac=none:acc=on:add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:erd=off:fde=none:flr=on:fsd=on:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sfv=off:sp=occurrence:updr=off:urr=on_180",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1:sas=z3:sp=reverse_arity:stl=30:urr=on_180",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:bs=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_180",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:ss=off:tac=axiom:tar=off:updr=off:urr=on_180",
    "dis+1011_3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_180",
    "lrs-1004_1_acc=on:add=large:afp=40000:afq=1.2:amm=sco:anc=all_dependent:bce=on:bsdmm=3:bsr=on:cond=on:er=known:erd=off:fd=preordered:flr=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=2:sac=on:sas=zelmarn:sfv=off:sp=occurrence:updr=off_180",
    nullptr};

const char* const ROW_UFDT_ARITHMETIC[] = {
    "dis+1011_2:3_add=large:afr=on:afp=40000:afq=1.0:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sos=on:sac=on:sp=occurrence:tac=axiom:tar=off:urr=on:updr=off_2",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_81",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_80",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_80",
    nullptr};

const char* const ROW_UFIDL[] = {
    "dis+11_3_add=large:afp=100000:afq=1.4:amm=off:anc=none:fsr=off:gs=on:ile=on:irw=on:lma=on:nm=32:nwc=1:tha=off:updr=off_2",
    "dis+10_3_afr=on:afp=1000:afq=1.0:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_3",
    nullptr};

const char* const ROW_UFLIA[] = {
    "lrs-11_2:1_add=off:afr=on:afp=10000:afq=2.0:amm=sco:anc=none:inw=on:ile=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:stl=30:sp=reverse_arity:urr=on_9",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_137",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_137",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_137",
    "dis+11_5_add=large:afp=10000:afq=1.2:afr=on:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=on_137",
    "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:sos=on:sp=occurrence:stl=30:updr=off_137",
    "lrs+1011_1_add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=none:bce=on:br=off:er=filter:gs=on:gsaa=full_model:gsp=input_only:ile=on:inw=on:nm=32:nwc=1.2:sas=z3:stl=30:urr=on:uwa=one_side_constant_137",
    "lrs+11_5_av=off:cond=on:lma=on:newcnf=on:nm=64:nwc=1:stl=30:updr=off_137",
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_137",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_137",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_137",
    "dis+11_2_add=large:afp=1000:afq=1.1:anc=none:fde=none:fsr=off:ile=on:irw=on:lma=on:nm=64:nwc=1:sac=on:sas=z3:sos=all_137",
    "lrs+11_8:1_av=off:cond=on:fde=none:ile=on:nm=16:nwc=1.3:sp=reverse_arity:stl=30:updr=off:urr=on_137",
    "dis+10_3_afp=1000:afq=1.0:afr=on:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_137",
    "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_137",
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:newcnf=on:nm=16:nwc=2.5:sac=on:sas=z3:sos=all:sp=occurrence:updr=off_137",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_137",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_137",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off_137",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=64:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_137",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_137",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_137",
    "dis+11_3_add=large:afp=100000:afq=1.4:amm=off:anc=none:fsr=off:gs=on:ile=on:irw=on:lma=on:nm=32:nwc=1:tha=off:updr=off_137",
    "dis-10_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_137",
    "ott+11_5:1_aac=none:acc=on:add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:erd=off:fde=none:flr=on:fsd=on:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sfv=off:sp=occurrence:updr=off:urr=on_137",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1:sas=z3:sp=reverse_arity:stl=30:urr=on_137",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:bs=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_137",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:ss=off:tac=axiom:tar=off:updr=off:urr=on_137",
    "dis+1011_3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_137",
    "lrs-1004_1_acc=on:add=large:afp=40000:afq=1.2:amm=sco:anc=all_dependent:bce=on:bsdmm=3:bsr=on:cond=on:er=known:erd=off:fd=preordered:flr=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=2:sac=on:sas=zelmarn:sfv=off:sp=occurrence:updr=off_137",
    "ott+0_3:2_aac=none:add=off:afp=40000:afq=1.4:amm=off:anc=none:bce=on:bsdmm=1:drc=off:fde=none:flr=on:fsdmm=1:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=5:sp=frequency:uhcvi=on:urr=on_137",
    "dis-2_5:1_aac=none:acc=on:add=large:afp=40000:afq=1.4:amm=sco:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=3:bsr=on:cond=fast:er=known:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sfv=off:sp=reverse_arity_137",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=2:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_137",
    "ins+1011_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_137",
    "lrs-4_16_aac=none:abs=on:acc=on:add=large:afp=40000:afq=1.2:afr=on:amm=sco:anc=none:bce=on:bd=off:bs=on:bsr=on:fd=preordered:flr=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.1:sas=zelmarn:sfv=off:sp=frequency:uhcvi=on:urr=on_137",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=ec_only_137",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gs=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_137",
    "dis-11_5_abs=on:acc=on:afp=40000:afq=1.2:amm=sco:anc=all:bd=off:bsd=on:bsr=on:cond=on:erd=off:fd=off:fsd=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_137",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=ec_only_137",
    "dis+1004_12_aac=none:add=large:aer=off:afp=1000:afq=1.2:anc=all_dependent:bsdmm=1:drc=off:erd=off:flr=on:fsd=on:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_137",
    "dis-1004_24_aac=none:abs=on:afp=4000:afq=1:afr=on:amm=off:anc=all_dependent:bce=on:bs=on:bsd=on:cond=fast:drc=off:er=filter:erd=off:fd=preordered:fde=none:fsd=on:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=2.5:sp=frequency:uhcvi=on:updr=off:urr=on_137",
    "ott-4_7_abs=on:acc=model:add=large:afp=4000:afq=2:amm=off:anc=none:bce=on:bs=on:bsdmm=1:cond=on:drc=off:er=known:fd=off:fde=none:fsr=off:gsp=input_only:input_syntax=smtlib2:nwc=10:sp=occurrence:updr=off:urr=on_137",
    "lrs+0_50_acc=on:add=off:afp=10000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=1:cond=fast:drc=off:erd=off:fd=preordered:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=4:sp=occurrence:uhcvi=on:urr=on_137",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=5:sac=on:sas=z3:sp=occurrence_137",
    "ott-10_7_aac=none:acc=on:add=large:afp=1000:afq=1.2:amm=sco:anc=all_dependent:bd=off:bs=on:cond=fast:drc=off:erd=off:fde=none:fsd=on:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.7:sac=on:sfv=off:sp=frequency:uhcvi=on:updr=off:urr=on_137",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=fast:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_137",
    "dis-1_64_aac=none:add=large:afp=100000:afq=1.4:amm=off:bd=off:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:erd=off:fd=off:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=2:sp=reverse_arity:uhcvi=on:urr=on_137",
    "ott+1_8_add=large:afp=40000:afq=2:afr=on:amm=sco:bce=on:bs=on:bsd=on:bsdmm=1:drc=off:er=known:fd=off:fde=none:flr=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.3:sac=on:sp=reverse_arity:urr=on_137",
    "ott-1003_3:1_aac=none:add=off:afp=100000:afq=1:afr=on:amm=sco:bce=on:bd=off:bs=on:bsd=on:cond=on:drc=off:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sfv=off:sp=occurrence:uhcvi=on:urr=on_137",
    "lrs+1003_5:1_aac=none:abs=on:add=off:afp=1000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=3:bsr=on:ep=R:er=filter:erd=off:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=2.5:sac=on:uhcvi=on:updr=off:urr=on_137",
    "lrs-1010_5_acc=model:add=off:afp=40000:afq=1.2:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=3:bsr=on:cond=on:ep=RST:er=known:erd=off:fd=preordered:flr=on:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sp=reverse_arity:updr=off:urr=on_137",
    "dis+2_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_137",
    "ott+2_10_aac=none:abs=on:acc=on:add=large:aer=off:afp=4000:afq=1:afr=on:bce=on:bd=off:bs=on:bsd=on:bsr=on:fd=off:fde=none:flr=on:fsd=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sp=occurrence_137",
    "lrs+3_14_aac=none:abs=on:add=off:afp=40000:afq=2:afr=on:amm=sco:anc=none:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:er=filter:flr=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sp=frequency:uhcvi=on_137",
    "ins+11_2:3_av=off:cond=on:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_137",
    "lrs+4_16_add=large:afp=40000:afq=1:amm=off:bce=on:bd=off:bs=on:bsd=on:cond=fast:fd=off:fde=none:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sp=reverse_arity:updr=off_136",
    "dis-1010_5_aac=none:abs=on:afp=1000:afq=2:afr=on:amm=off:anc=all:bsd=on:bsr=on:ep=R:er=known:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nwc=2:sac=on:sas=zelmarn:sp=reverse_arity:urr=on_136",
    "lrs+2_2:3_aac=none:abs=on:acc=model:add=large:afp=40000:afq=1.2:anc=all_dependent:bce=on:bd=off:drc=off:erd=off:flr=on:fsr=off:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.7:sac=on:sfv=off:sp=occurrence:updr=off_136",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sos=on:sp=occurrence_136",
    "ott+2_24_aac=none:abs=on:add=off:afq=1.2:amm=sco:bd=off:bsd=on:bsdmm=3:drc=off:erd=off:fde=none:fsd=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=10:sas=zelmarn:sfv=off:sp=reverse_arity_136",
    "lrs+1011_4_acc=model:add=large:afp=1000:afq=1.2:anc=all:bsd=on:bsdmm=1:drc=off:ep=RS:erd=off:fd=preordered:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=5:sas=zelmarn:uhcvi=on_136",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lcm=predicate:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_136",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:ss=axioms:stl=30:urr=on_136",
    "lrs-10_2:1_abs=on:acc=on:afp=10000:afq=1.4:afr=on:amm=off:bce=on:bsd=on:bsdmm=1:bsr=on:cond=fast:erd=off:flr=on:fsr=off:input_syntax=smtlib2:nicw=on:uhcvi=on:updr=off:urr=on_136",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:lma=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_136",
    "lrs-11_1_aac=none:abs=on:acc=on:add=off:afp=10000:afq=1.4:amm=sco:anc=all:bce=on:bd=off:bsd=on:bsdmm=3:bsr=on:er=known:fd=preordered:flr=on:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.7:sfv=off:updr=off_136",
    "dis+1_4_aac=none:abs=on:acc=on:add=large:afq=1.1:amm=off:anc=all:bce=on:bsd=on:bsdmm=3:cond=on:drc=off:er=filter:erd=off:fd=off:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=2.5:sac=on:sas=zelmarn:sfv=off:sp=occurrence:urr=on_136",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lcm=reverse:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_136",
    "lrs+1010_1:2_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_136",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=2:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_136",
    "dis+1011_16_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_136",
    "ott-1004_7_aac=none:add=large:afp=1000:afq=2:amm=off:bce=on:bsdmm=1:drc=off:er=known:erd=off:fde=none:flr=on:gs=on:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=10:sas=zelmarn:sp=occurrence:urr=on_136",
    "dis+11_3_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_136",
    "lrs+11_64_add=large:aer=off:afq=2:afr=on:anc=all_dependent:bce=on:bs=on:bsd=on:bsr=on:drc=off:fde=none:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.7:sfv=off:sp=occurrence:uhcvi=on:updr=off_136",
    "dis+2_32_add=large:afp=1000:afq=1.4:afr=on:anc=all_dependent:bd=off:bs=on:bsdmm=1:bsr=on:cond=fast:flr=on:fsd=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=2.5:sac=on:sp=reverse_arity_136",
    "ott+11_5:4_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_136",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:cond=fast:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_136",
    "ins+11_2_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_136",
    "ott+1004_14_abs=on:add=off:aer=off:afp=40000:afq=1.4:anc=all_dependent:bce=on:bd=off:bsdmm=1:cond=fast:drc=off:er=known:erd=off:fde=none:flr=on:fsdmm=1:gs=on:input_syntax=smtlib2:lcm=predicate:nicw=on:sas=zelmarn:sp=occurrence:updr=off_136",
    "ott+1004_32_aac=none:add=off:aer=off:afp=4000:afq=2:afr=on:anc=all_dependent:bce=on:bs=on:bsr=on:drc=off:ep=RSTC:erd=off:fde=none:flr=on:fsd=on:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.3:sac=on:sfv=off:sp=reverse_arity:updr=off_136",
    "lrs+2_2:3_aac=none:abs=on:add=large:afp=40000:afq=1.2:anc=all_dependent:bce=on:bd=off:drc=off:erd=off:fde=none:flr=on:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=1.7:sac=on:sp=occurrence:updr=off_136",
    "ott-1003_1024_aac=none:acc=model:afp=10000:afq=1.4:anc=all_dependent:bsr=on:cond=on:fde=none:flr=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=5:sas=zelmarn_136",
    "ott-2_2_aac=none:acc=on:add=large:afp=4000:afq=1.2:amm=off:bs=on:bsr=on:cond=fast:er=known:erd=off:fd=preordered:fde=none:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:sac=on:sfv=off:sp=reverse_arity:uhcvi=on:updr=off:urr=on_136",
    "ins+11_5:4_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_136",
    "ins+11_8_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_136",
    "ins+11_2:1_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_136",
    "ott-1003_14_aac=none:acc=on:add=off:afp=10000:afq=1.4:afr=on:amm=sco:bs=on:bsd=on:bsdmm=3:cond=fast:drc=off:fd=off:fde=none:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=2.5:sac=on:urr=on_136",
    "lrs-10_2:1_abs=on:acc=model:afp=10000:afq=1.4:afr=on:amm=off:bd=off:bsdmm=1:bsr=on:cond=fast:drc=off:erd=off:fde=none:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:sfv=off:uhcvi=on_136",
    "ott+4_24_aac=none:acc=on:add=off:afp=40000:afq=1.2:amm=sco:bsd=on:cond=on:drc=off:er=known:fde=none:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:inst=on:sas=zelmarn:sfv=off:sp=occurrence:updr=off:urr=on_136",
    "dis-1002_4:1_abs=on:acc=model:add=large:afp=100000:afq=1.2:amm=off:bsd=on:bsdmm=1:bsr=on:er=known:erd=off:fde=none:flr=on:fsd=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_136",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:av=on:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_136",
    "dis+2_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_136",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sos=on:sp=reverse_arity:tha=off:urr=on_136",
    "dis+1002_64_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_136",
    "ott-10_6_aac=none:acc=model:add=large:afp=4000:afq=2:amm=off:anc=all_dependent:bd=off:bs=on:bsdmm=1:drc=off:er=known:erd=off:fd=off:fde=none:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=2:sas=zelmarn:sfv=off:uhcvi=on_136",
    "dis+1004_10_aac=none:afp=4000:afq=1.2:afr=on:amm=sco:anc=all:bd=off:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:er=filter:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:sp=reverse_arity:uhcvi=on_136",
    "ott+10_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_136",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off:urr=ec_only_136",
    "dis-3_12_acc=on:add=off:afp=1000:afq=1.2:afr=on:amm=off:anc=all_dependent:bd=off:bs=on:bsdmm=3:bsr=on:cond=fast:erd=off:fde=none:flr=on:fsdmm=3:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=4:sac=on:sas=zelmarn:sp=reverse_arity:uhcvi=on:updr=off:urr=on_136",
    "lrs+11_5_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_136",
    "dis+1_128_aac=none:abs=on:acc=model:add=off:afp=40000:afq=1:afr=on:amm=off:bd=off:bs=on:bsd=on:bsdmm=1:bsr=on:er=filter:erd=off:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=2:sas=zelmarn:sp=frequency:urr=on_136",
    "dis+1004_5:1_add=off:afp=1000:afq=1.1:afr=on:amm=off:bd=off:bsd=on:cond=fast:drc=off:er=filter:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=10:sac=on:sas=zelmarn:sfv=off:sp=reverse_arity_136",
    "dis+1011_4:1_add=large:afq=1.1:afr=on:amm=sco:anc=none:bsr=on:cond=fast:er=filter:flr=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:nwc=3:sfv=off:sp=reverse_arity:updr=off_136",
    "dis+1004_24_aac=none:acc=model:add=off:afp=4000:afq=1.4:bd=off:bsd=on:bsdmm=3:bsr=on:cond=fast:er=filter:fsd=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.1:sas=zelmarn:sp=occurrence:urr=on_136",
    "dis+1010_12_aac=none:acc=on:afp=10000:afq=1.2:afr=on:amm=off:anc=all_dependent:cond=on:drc=off:ep=RST:er=known:erd=off:fd=off:fde=none:fsd=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:nwc=3:uhcvi=on:urr=on_136",
    nullptr};

const char* const ROW_UFLRA[] = {
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sas=z3:sac=on:sp=occurrence_2",
    nullptr};

const char* const ROW_UFNIA[] = {
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:nm=32:newcnf=on:nwc=1.3:stl=30:sp=reverse_arity:updr=off_63",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_3",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_109",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_109",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_109",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_109",
    "dis+11_5_add=large:afp=10000:afq=1.2:afr=on:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=on_109",
    "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:sos=on:sp=occurrence:stl=30:updr=off_109",
    "lrs+1011_1_add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=none:bce=on:br=off:er=filter:gs=on:gsaa=full_model:gsp=input_only:ile=on:inw=on:nm=32:nwc=1.2:sas=z3:stl=30:urr=on:uwa=one_side_constant_109",
    "lrs+11_5_av=off:cond=on:lma=on:newcnf=on:nm=64:nwc=1:stl=30:updr=off_109",
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_109",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_109",
    "dis+11_2_add=large:afp=1000:afq=1.1:anc=none:fde=none:fsr=off:ile=on:irw=on:lma=on:nm=64:nwc=1:sac=on:sas=z3:sos=all_109",
    "lrs+11_8:1_av=off:cond=on:fde=none:ile=on:nm=16:nwc=1.3:sp=reverse_arity:stl=30:updr=off:urr=on_109",
    "dis+10_3_afp=1000:afq=1.0:afr=on:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_109",
    "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_109",
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:newcnf=on:nm=16:nwc=2.5:sac=on:sas=z3:sos=all:sp=occurrence:updr=off_109",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_109",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_109",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off_109",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=64:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_109",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_109",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_109",
    "dis+11_3_add=large:afp=100000:afq=1.4:amm=off:anc=none:fsr=off:gs=on:ile=on:irw=on:lma=on:nm=32:nwc=1:tha=off:updr=off_109",
    "dis-10_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_109",
    "ott+11_5:1_aac=none:acc=on:add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:erd=off:fde=none:flr=on:fsd=on:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sfv=off:sp=occurrence:updr=off:urr=on_109",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1:sas=z3:sp=reverse_arity:stl=30:urr=on_109",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:bs=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_109",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:ss=off:tac=axiom:tar=off:updr=off:urr=on_109",
    "dis+1011_3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_109",
    "lrs-1004_1_acc=on:add=large:afp=40000:afq=1.2:amm=sco:anc=all_dependent:bce=on:bsdmm=3:bsr=on:cond=on:er=known:erd=off:fd=preordered:flr=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=2:sac=on:sas=zelmarn:sfv=off:sp=occurrence:updr=off_109",
    "ott+0_3:2_aac=none:add=off:afp=40000:afq=1.4:amm=off:anc=none:bce=on:bsdmm=1:drc=off:fde=none:flr=on:fsdmm=1:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=5:sp=frequency:uhcvi=on:urr=on_109",
    "dis-2_5:1_aac=none:acc=on:add=large:afp=40000:afq=1.4:amm=sco:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=3:bsr=on:cond=fast:er=known:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sfv=off:sp=reverse_arity_109",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=2:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_109",
    "ins+1011_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_109",
    "lrs-4_16_aac=none:abs=on:acc=on:add=large:afp=40000:afq=1.2:afr=on:amm=sco:anc=none:bce=on:bd=off:bs=on:bsr=on:fd=preordered:flr=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.1:sas=zelmarn:sfv=off:sp=frequency:uhcvi=on:urr=on_109",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=ec_only_109",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gs=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_109",
    "dis-11_5_abs=on:acc=on:afp=40000:afq=1.2:amm=sco:anc=all:bd=off:bsd=on:bsr=on:cond=on:erd=off:fd=off:fsd=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_109",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=ec_only_109",
    "dis+1004_12_aac=none:add=large:aer=off:afp=1000:afq=1.2:anc=all_dependent:bsdmm=1:drc=off:erd=off:flr=on:fsd=on:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_109",
    "dis-1004_24_aac=none:abs=on:afp=4000:afq=1:afr=on:amm=off:anc=all_dependent:bce=on:bs=on:bsd=on:cond=fast:drc=off:er=filter:erd=off:fd=preordered:fde=none:fsd=on:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=2.5:sp=frequency:uhcvi=on:updr=off:urr=on_109",
    "ott-4_7_abs=on:acc=model:add=large:afp=4000:afq=2:amm=off:anc=none:bce=on:bs=on:bsdmm=1:cond=on:drc=off:er=known:fd=off:fde=none:fsr=off:gsp=input_only:input_syntax=smtlib2:nwc=10:sp=occurrence:updr=off:urr=on_109",
    "lrs+0_50_acc=on:add=off:afp=10000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=1:cond=fast:drc=off:erd=off:fd=preordered:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=4:sp=occurrence:uhcvi=on:urr=on_109",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=5:sac=on:sas=z3:sp=occurrence_109",
    "ott-10_7_aac=none:acc=on:add=large:afp=1000:afq=1.2:amm=sco:anc=all_dependent:bd=off:bs=on:cond=fast:drc=off:erd=off:fde=none:fsd=on:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.7:sac=on:sfv=off:sp=frequency:uhcvi=on:updr=off:urr=on_109",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=fast:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_109",
    "dis-1_64_aac=none:add=large:afp=100000:afq=1.4:amm=off:bd=off:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:erd=off:fd=off:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=2:sp=reverse_arity:uhcvi=on:urr=on_109",
    "ott+1_8_add=large:afp=40000:afq=2:afr=on:amm=sco:bce=on:bs=on:bsd=on:bsdmm=1:drc=off:er=known:fd=off:fde=none:flr=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.3:sac=on:sp=reverse_arity:urr=on_109",
    "ott-1003_3:1_aac=none:add=off:afp=100000:afq=1:afr=on:amm=sco:bce=on:bd=off:bs=on:bsd=on:cond=on:drc=off:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sfv=off:sp=occurrence:uhcvi=on:urr=on_109",
    "lrs+1003_5:1_aac=none:abs=on:add=off:afp=1000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=3:bsr=on:ep=R:er=filter:erd=off:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=2.5:sac=on:uhcvi=on:updr=off:urr=on_109",
    "lrs-1010_5_acc=model:add=off:afp=40000:afq=1.2:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=3:bsr=on:cond=on:ep=RST:er=known:erd=off:fd=preordered:flr=on:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sp=reverse_arity:updr=off:urr=on_109",
    "dis+2_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_108",
    "ott+2_10_aac=none:abs=on:acc=on:add=large:aer=off:afp=4000:afq=1:afr=on:bce=on:bd=off:bs=on:bsd=on:bsr=on:fd=off:fde=none:flr=on:fsd=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sp=occurrence_108",
    "lrs+3_14_aac=none:abs=on:add=off:afp=40000:afq=2:afr=on:amm=sco:anc=none:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:er=filter:flr=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sp=frequency:uhcvi=on_108",
    "ins+11_2:3_av=off:cond=on:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_108",
    "lrs+4_16_add=large:afp=40000:afq=1:amm=off:bce=on:bd=off:bs=on:bsd=on:cond=fast:fd=off:fde=none:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sp=reverse_arity:updr=off_108",
    nullptr};

const char* const SMT_FALLBACK[] = {
    "dis+1002_5:1_aac=none:afr=on:afp=4000:afq=1.1:amm=sco:anc=none:bsr=on:br=off:cond=on:fsr=off:gsp=input_only:gs=on:gsem=on:inw=on:ile=on:irw=on:lma=on:nm=32:newcnf=on:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_600",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_300",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_600",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=on_300",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_300",
    "dis+11_5_add=large:afp=10000:afq=1.2:afr=on:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=on_300",
    "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:sos=on:sp=occurrence:stl=30:updr=off_600",
    "lrs+1011_1_add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=none:bce=on:br=off:er=filter:gs=on:gsaa=full_model:gsp=input_only:ile=on:inw=on:nm=32:nwc=1.2:sas=z3:stl=30:urr=on:uwa=one_side_constant_300",
    "lrs+11_5_av=off:cond=on:lma=on:newcnf=on:nm=64:nwc=1:stl=30:updr=off_900",
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_300",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_300",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_300",
    "dis+11_2_add=large:afp=1000:afq=1.1:anc=none:fde=none:fsr=off:ile=on:irw=on:lma=on:nm=64:nwc=1:sac=on:sas=z3:sos=all_300",
    "lrs+11_8:1_av=off:cond=on:fde=none:ile=on:nm=16:nwc=1.3:sp=reverse_arity:stl=30:updr=off:urr=on_300",
    "dis+10_3_afp=1000:afq=1.0:afr=on:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_300",
    "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_300",
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:newcnf=on:nm=16:nwc=2.5:sac=on:sas=z3:sos=all:sp=occurrence:updr=off_300",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_300",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off_900",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=64:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_300",
    "dis+11_3_add=large:afp=100000:afq=1.4:amm=off:anc=none:fsr=off:gs=on:ile=on:irw=on:lma=on:nm=32:nwc=1:tha=off:updr=off_600",
    "dis-10_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_300",
    "ott+11_5:1_aac=none:acc=on:add=off:afp=1000:afq=1.1:afr=on:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:erd=off:fde=none:flr=on:fsd=on:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sfv=off:sp=occurrence:updr=off:urr=on_300",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1:sas=z3:sp=reverse_arity:stl=30:urr=on_300",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:bs=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_300",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:ss=off:tac=axiom:tar=off:updr=off:urr=on_300",
    "dis+1011_3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_300",
    "lrs-1004_1_acc=on:add=large:afp=40000:afq=1.2:amm=sco:anc=all_dependent:bce=on:bsdmm=3:bsr=on:cond=on:er=known:erd=off:fd=preordered:flr=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=2:sac=on:sas=zelmarn:sfv=off:sp=occurrence:updr=off_300",
    "ott+0_3:2_aac=none:add=off:afp=40000:afq=1.4:amm=off:anc=none:bce=on:bsdmm=1:drc=off:fde=none:flr=on:fsdmm=1:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=5:sp=frequency:uhcvi=on:urr=on_300",
    "dis-2_5:1_aac=none:acc=on:add=large:afp=40000:afq=1.4:amm=sco:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=3:bsr=on:cond=fast:er=known:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sfv=off:sp=reverse_arity_300",
    "dis+11_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=2:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "ins+1011_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "lrs-4_16_aac=none:abs=on:acc=on:add=large:afp=40000:afq=1.2:afr=on:amm=sco:anc=none:bce=on:bd=off:bs=on:bsr=on:fd=preordered:flr=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.1:sas=zelmarn:sfv=off:sp=frequency:uhcvi=on:urr=on_600",
    "lrs-11_2:1_add=off:afp=10000:afq=2.0:afr=on:amm=sco:anc=none:ile=on:inw=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:sp=reverse_arity:stl=30:urr=ec_only_300",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gs=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "dis-11_5_abs=on:acc=on:afp=40000:afq=1.2:amm=sco:anc=all:bd=off:bsd=on:bsr=on:cond=on:erd=off:fd=off:fsd=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=ec_only_300",
    "dis+1004_12_aac=none:add=large:aer=off:afp=1000:afq=1.2:anc=all_dependent:bsdmm=1:drc=off:erd=off:flr=on:fsd=on:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_300",
    "dis-1004_24_aac=none:abs=on:afp=4000:afq=1:afr=on:amm=off:anc=all_dependent:bce=on:bs=on:bsd=on:cond=fast:drc=off:er=filter:erd=off:fd=preordered:fde=none:fsd=on:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=2.5:sp=frequency:uhcvi=on:updr=off:urr=on_300",
    "ott-4_7_abs=on:acc=model:add=large:afp=4000:afq=2:amm=off:anc=none:bce=on:bs=on:bsdmm=1:cond=on:drc=off:er=known:fd=off:fde=none:fsr=off:gsp=input_only:input_syntax=smtlib2:nwc=10:sp=occurrence:updr=off:urr=on_300",
    "lrs+0_50_acc=on:add=off:afp=10000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=1:cond=fast:drc=off:erd=off:fd=preordered:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=4:sp=occurrence:uhcvi=on:urr=on_300",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=5:sac=on:sas=z3:sp=occurrence_300",
    "ott+11_3:2_aac=none:add=large:afr=on:afp=1000:afq=1.4:amm=sco:anc=none:bs=on:bsr=on:br=off:cond=on:fsr=off:gsp=input_only:gs=on:irw=on:lcm=predicate:lma=on:nm=16:nwc=1.5:nicw=on:sas=z3:sac=on:sp=reverse_arity:tha=off:thi=all:urr=on:updr=off_1200",
    "ott-10_7_aac=none:acc=on:add=large:afp=1000:afq=1.2:amm=sco:anc=all_dependent:bd=off:bs=on:cond=fast:drc=off:erd=off:fde=none:fsd=on:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.7:sac=on:sfv=off:sp=frequency:uhcvi=on:updr=off:urr=on_300",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=fast:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "dis-1_64_aac=none:add=large:afp=100000:afq=1.4:amm=off:bd=off:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:erd=off:fd=off:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=2:sp=reverse_arity:uhcvi=on:urr=on_300",
    "ott+1_8_add=large:afp=40000:afq=2:afr=on:amm=sco:bce=on:bs=on:bsd=on:bsdmm=1:drc=off:er=known:fd=off:fde=none:flr=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.3:sac=on:sp=reverse_arity:urr=on_300",
    "ott-1003_3:1_aac=none:add=off:afp=100000:afq=1:afr=on:amm=sco:bce=on:bd=off:bs=on:bsd=on:cond=on:drc=off:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sfv=off:sp=occurrence:uhcvi=on:urr=on_300",
    "lrs+1003_5:1_aac=none:abs=on:add=off:afp=1000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=3:bsr=on:ep=R:er=filter:erd=off:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=2.5:sac=on:uhcvi=on:updr=off:urr=on_300",
    "lrs-1010_5_acc=model:add=off:afp=40000:afq=1.2:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=3:bsr=on:cond=on:ep=RST:er=known:erd=off:fd=preordered:flr=on:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sp=reverse_arity:updr=off:urr=on_300",
    "dis+2_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_300",
    "ott+2_10_aac=none:abs=on:acc=on:add=large:aer=off:afp=4000:afq=1:afr=on:bce=on:bd=off:bs=on:bsd=on:bsr=on:fd=off:fde=none:flr=on:fsd=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sp=occurrence_300",
    "lrs+3_14_aac=none:abs=on:add=off:afp=40000:afq=2:afr=on:amm=sco:anc=none:bd=off:bs=on:bsdmm=1:cond=fast:drc=off:er=filter:flr=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sp=frequency:uhcvi=on_300",
    "ins+11_2:3_av=off:cond=on:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "lrs+4_16_add=large:afp=40000:afq=1:amm=off:bce=on:bd=off:bs=on:bsd=on:cond=fast:fd=off:fde=none:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sp=reverse_arity:updr=off_300",
    "dis-1010_5_aac=none:abs=on:afp=1000:afq=2:afr=on:amm=off:anc=all:bsd=on:bsr=on:ep=R:er=known:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nwc=2:sac=on:sas=zelmarn:sp=reverse_arity:urr=on_300",
    "lrs+2_2:3_aac=none:abs=on:acc=model:add=large:afp=40000:afq=1.2:anc=all_dependent:bce=on:bd=off:drc=off:erd=off:flr=on:fsr=off:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.7:sac=on:sfv=off:sp=occurrence:updr=off_300",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sos=on:sp=occurrence_300",
    "ott+2_24_aac=none:abs=on:add=off:afq=1.2:amm=sco:bd=off:bsd=on:bsdmm=3:drc=off:erd=off:fde=none:fsd=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=10:sas=zelmarn:sfv=off:sp=reverse_arity_300",
    "lrs+1011_4_acc=model:add=large:afp=1000:afq=1.2:anc=all:bsd=on:bsdmm=1:drc=off:ep=RS:erd=off:fd=preordered:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=5:sas=zelmarn:uhcvi=on_300",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lcm=predicate:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_300",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:ss=axioms:stl=30:urr=on_300",
    "lrs-10_2:1_abs=on:acc=on:afp=10000:afq=1.4:afr=on:amm=off:bce=on:bsd=on:bsdmm=1:bsr=on:cond=fast:erd=off:flr=on:fsr=off:input_syntax=smtlib2:nicw=on:uhcvi=on:updr=off:urr=on_300",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:lma=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_300",
    "lrs-11_1_aac=none:abs=on:acc=on:add=off:afp=10000:afq=1.4:amm=sco:anc=all:bce=on:bd=off:bsd=on:bsdmm=3:bsr=on:er=known:fd=preordered:flr=on:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.7:sfv=off:updr=off_300",
    "dis+1_4_aac=none:abs=on:acc=on:add=large:afq=1.1:amm=off:anc=all:bce=on:bsd=on:bsdmm=3:cond=on:drc=off:er=filter:erd=off:fd=off:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=2.5:sac=on:sas=zelmarn:sfv=off:sp=occurrence:urr=on_300",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lcm=reverse:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_300",
    "lrs+1010_1:2_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_900",
    "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=2:nwc=1:sac=on:sp=occurrence:stl=30:urr=on_300",
    "dis+1011_16_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_300",
    "ott-1004_7_aac=none:add=large:afp=1000:afq=2:amm=off:bce=on:bsdmm=1:drc=off:er=known:erd=off:fde=none:flr=on:gs=on:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=10:sas=zelmarn:sp=occurrence:urr=on_300",
    "dis+11_3_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_300",
    "lrs+11_64_add=large:aer=off:afq=2:afr=on:anc=all_dependent:bce=on:bs=on:bsd=on:bsr=on:drc=off:fde=none:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.7:sfv=off:sp=occurrence:uhcvi=on:updr=off_300",
    "dis+2_32_add=large:afp=1000:afq=1.4:afr=on:anc=all_dependent:bd=off:bs=on:bsdmm=1:bsr=on:cond=fast:flr=on:fsd=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=2.5:sac=on:sp=reverse_arity_300",
    "ott+11_5:4_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:cond=fast:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sac=on:sas=z3:sp=occurrence_300",
    "ins+11_2_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "ott+1004_14_abs=on:add=off:aer=off:afp=40000:afq=1.4:anc=all_dependent:bce=on:bd=off:bsdmm=1:cond=fast:drc=off:er=known:erd=off:fde=none:flr=on:fsdmm=1:gs=on:input_syntax=smtlib2:lcm=predicate:nicw=on:sas=zelmarn:sp=occurrence:updr=off_300",
    "ott+1004_32_aac=none:add=off:aer=off:afp=4000:afq=2:afr=on:anc=all_dependent:bce=on:bs=on:bsr=on:drc=off:ep=RSTC:erd=off:fde=none:flr=on:fsd=on:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.3:sac=on:sfv=off:sp=reverse_arity:updr=off_300",
    "lrs+2_2:3_aac=none:abs=on:add=large:afp=40000:afq=1.2:anc=all_dependent:bce=on:bd=off:drc=off:erd=off:fde=none:flr=on:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=1.7:sac=on:sp=occurrence:updr=off_300",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:ile=on:irw=on:igbrr=0.3:igpr=on:igrr=128/1:igrp=200:igrpq=1.3:igs=1003:igwr=on:lcm=reverse:lma=on:nm=2:newcnf=on:nwc=1:updr=off:uhcvi=on_300",
    "ott-1003_1024_aac=none:acc=model:afp=10000:afq=1.4:anc=all_dependent:bsr=on:cond=on:fde=none:flr=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=5:sas=zelmarn_300",
    "ott-2_2_aac=none:acc=on:add=large:afp=4000:afq=1.2:amm=off:bs=on:bsr=on:cond=fast:er=known:erd=off:fd=preordered:fde=none:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:sac=on:sfv=off:sp=reverse_arity:uhcvi=on:updr=off:urr=on_300",
    "ins+11_5:4_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "ins+11_8_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "ins+11_2:1_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "ott-1003_14_aac=none:acc=on:add=off:afp=10000:afq=1.4:afr=on:amm=sco:bs=on:bsd=on:bsdmm=3:cond=fast:drc=off:fd=off:fde=none:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=2.5:sac=on:urr=on_300",
    "lrs-10_2:1_abs=on:acc=model:afp=10000:afq=1.4:afr=on:amm=off:bd=off:bsdmm=1:bsr=on:cond=fast:drc=off:erd=off:fde=none:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:sfv=off:uhcvi=on_300",
    "ott+4_24_aac=none:acc=on:add=off:afp=40000:afq=1.2:amm=sco:bsd=on:cond=on:drc=off:er=known:fde=none:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:inst=on:sas=zelmarn:sfv=off:sp=occurrence:updr=off:urr=on_300",
    "dis-1002_4:1_abs=on:acc=model:add=large:afp=100000:afq=1.2:amm=off:bsd=on:bsdmm=1:bsr=on:er=known:erd=off:fde=none:flr=on:fsd=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:av=on:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "dis+2_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sos=on:sp=reverse_arity:tha=off:urr=on_300",
    "dis+1002_64_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "ott-10_6_aac=none:acc=model:add=large:afp=4000:afq=2:amm=off:anc=all_dependent:bd=off:bs=on:bsdmm=1:drc=off:er=known:erd=off:fd=off:fde=none:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=2:sas=zelmarn:sfv=off:uhcvi=on_300",
    "dis+1004_10_aac=none:afp=4000:afq=1.2:afr=on:amm=sco:anc=all:bd=off:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:er=filter:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:sp=reverse_arity:uhcvi=on_300",
    "ott+10_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off:urr=ec_only_600",
    "dis-3_12_acc=on:add=off:afp=1000:afq=1.2:afr=on:amm=off:anc=all_dependent:bd=off:bs=on:bsdmm=3:bsr=on:cond=fast:erd=off:fde=none:flr=on:fsdmm=3:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=4:sac=on:sas=zelmarn:sp=reverse_arity:uhcvi=on:updr=off:urr=on_300",
    "lrs+11_5_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_300",
    "dis+1_128_aac=none:abs=on:acc=model:add=off:afp=40000:afq=1:afr=on:amm=off:bd=off:bs=on:bsd=on:bsdmm=1:bsr=on:er=filter:erd=off:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=2:sas=zelmarn:sp=frequency:urr=on_300",
    "dis+1004_5:1_add=off:afp=1000:afq=1.1:afr=on:amm=off:bd=off:bsd=on:cond=fast:drc=off:er=filter:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=10:sac=on:sas=zelmarn:sfv=off:sp=reverse_arity_300",
    "dis+1011_4:1_add=large:afq=1.1:afr=on:amm=sco:anc=none:bsr=on:cond=fast:er=filter:flr=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:nwc=3:sfv=off:sp=reverse_arity:updr=off_300",
    "dis+1004_24_aac=none:acc=model:add=off:afp=4000:afq=1.4:bd=off:bsd=on:bsdmm=3:bsr=on:cond=fast:er=filter:fsd=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.1:sas=zelmarn:sp=occurrence:urr=on_300",
    "dis+1010_12_aac=none:acc=on:afp=10000:afq=1.2:afr=on:amm=off:anc=all_dependent:cond=on:drc=off:ep=RST:er=known:erd=off:fd=off:fde=none:fsd=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:nwc=3:uhcvi=on:urr=on_300",
    "ott-1002_5_aac=none:acc=model:afp=100000:afq=1.1:afr=on:bs=on:bsd=on:bsdmm=3:cond=fast:drc=off:erd=off:fd=off:fde=none:flr=on:fsd=on:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=1.2:sac=on:updr=off:urr=on_300",
    "ott+4_5_abs=on:acc=on:add=large:afp=40000:afq=1:amm=off:anc=none:bce=on:bs=on:bsdmm=3:cond=fast:drc=off:ep=RST:er=known:fd=preordered:fde=none:flr=on:fsr=off:input_syntax=smtlib2:nwc=2.5:sas=zelmarn:sfv=off:sp=reverse_arity:urr=on_300",
    "ott+2_16_acc=on:add=large:afq=1.4:afr=on:amm=sco:bsd=on:bsdmm=3:bsr=on:cond=on:erd=off:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=1.3:sfv=off:sp=frequency:uhcvi=on:updr=off:urr=on_300",
    "lrs+1003_5:4_add=off:afp=1000:afq=2:afr=on:amm=sco:anc=all_dependent:bsdmm=3:er=known:flr=on:fsd=on:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:nwc=1.5:sac=on:sas=zelmarn:urr=on_300",
    "ott-1_3:2_aac=none:acc=model:add=large:afp=4000:afq=2:afr=on:amm=off:anc=all:bd=off:bsd=on:bsdmm=1:drc=off:er=known:fde=none:flr=on:fsd=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=1.5:sac=on:sp=occurrence:uhcvi=on_300",
    "ott+1004_8_aac=none:abs=on:acc=on:add=off:afp=10000:afq=2:amm=sco:bs=on:bsd=on:bsdmm=3:bsr=on:cond=fast:ep=R:erd=off:fde=none:flr=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.2:sas=zelmarn:sp=reverse_arity:updr=off:urr=on_300",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=off:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=all:sp=reverse_arity:updr=off:urr=ec_only_300",
    "ins+11_2:3_av=off:cond=fast:fde=none:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "dis+11_8:1_aac=none:add=large:aer=off:afp=10000:afq=1.1:afr=on:anc=all_dependent:bsdmm=1:bsr=on:cond=on:er=known:flr=on:fsd=on:gs=on:gsp=input_only:input_syntax=smtlib2:nwc=1.5:urr=on_900",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=64:nwc=1.3:sp=reverse_arity:stl=30:updr=off_300",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lcm=reverse:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_300",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sos=on:sp=reverse_arity:stl=30:updr=off_300",
    "lrs+1003_5:4_add=off:afp=1000:afq=2:afr=on:amm=sco:anc=all_dependent:bd=off:bsdmm=3:drc=off:er=known:flr=on:fsd=on:fsdmm=1:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sac=on:sas=zelmarn:sfv=off_300",
    "lrs+4_4_acc=model:add=off:afp=10000:afq=1.2:anc=all:bd=off:bs=on:bsd=on:cond=on:drc=off:er=filter:fsd=on:fsdmm=3:fsr=off:input_syntax=smtlib2:nwc=1.5:sas=zelmarn_300",
    "lrs+11_5:4_av=off:fsr=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_300",
    "ott+3_5:4_acc=on:add=off:afp=100000:afq=1:amm=off:anc=none:bce=on:bd=off:bsdmm=3:cond=fast:drc=off:ep=RST:erd=off:fde=none:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=3:sas=zelmarn:sfv=off:uhcvi=on_300",
    "dis+4_40_aac=none:abs=on:add=large:afp=40000:afq=2:afr=on:amm=sco:anc=none:bce=on:bd=off:bs=on:cond=fast:drc=off:er=known:fd=preordered:flr=on:fsd=on:fsdmm=1:input_syntax=smtlib2:nwc=2.5:sfv=off:sp=frequency:uhcvi=on:updr=off_300",
    "dis-2_4:1_acc=on:afp=100000:afq=2:amm=sco:anc=all_dependent:bce=on:bd=off:bsdmm=3:cond=on:drc=off:erd=off:fsr=off:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=4:sp=reverse_arity_300",
    "ott+2_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "ott-1003_24_aac=none:add=off:afp=1000:afq=1.4:afr=on:amm=sco:anc=all:bce=on:bd=off:bsd=on:bsdmm=3:cond=on:drc=off:erd=off:fd=off:fde=none:fsdmm=3:fsr=off:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.7:sac=on:sp=frequency:uhcvi=on:updr=off_300",
    "dis+11_7_aac=none:abs=on:add=off:afp=1000:afq=2:afr=on:amm=off:anc=none:bce=on:cond=fast:drc=off:ep=R:erd=off:flr=on:fsd=on:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=10:sac=on:sas=zelmarn:sfv=off:urr=on_300",
    "dis-1003_20_aac=none:acc=model:add=large:afq=1.1:afr=on:amm=off:anc=all_dependent:bd=off:bsr=on:cond=fast:drc=off:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=1.7:sac=on:sfv=off:urr=on_300",
    "ott-3_2:3_add=off:afp=40000:afq=1.0:afr=on:bsr=on:cond=fast:fde=none:fsr=off:gs=on:ile=on:lma=on:lwlo=on:newcnf=on:nicw=on:nm=2:nwc=1.2:sas=z3:sos=off:sp=reverse_arity:updr=off:urr=ec_only_300",
    "ott-1010_5:1_afq=1.4:amm=off:anc=all_dependent:bsdmm=3:bsr=on:cond=on:drc=off:er=filter:erd=off:fde=none:fsd=on:fsdmm=1:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:sfv=off:updr=off_300",
    "ins+1010_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "lrs+4_4_acc=on:add=off:afp=10000:afq=1.2:anc=all:bce=on:bd=off:bs=on:cond=on:drc=off:er=filter:fsdmm=3:fsr=off:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sas=zelmarn_300",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=2:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_600",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fde=unused:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "ott-1010_5:1_afq=1.4:amm=off:anc=all_dependent:bce=on:bsdmm=3:bsr=on:cond=on:drc=off:er=filter:erd=off:fde=none:fsd=on:fsdmm=1:input_syntax=smtlib2:inst=on:lcm=reverse:sfv=off:updr=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:ss=axioms:tha=off:urr=on_300",
    "lrs+11_5:4_av=off:cond=fast:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off_300",
    "dis+4_40_aac=none:abs=on:add=large:afp=40000:afq=2:afr=on:amm=sco:anc=none:bd=off:bs=on:cond=fast:drc=off:er=known:fd=preordered:flr=on:fsd=on:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=2.5:sp=frequency:uhcvi=on:updr=off:urr=on_300",
    "ott-4_3_aac=none:acc=on:add=off:afq=1:amm=sco:anc=all:bd=off:bsdmm=3:bsr=on:cond=on:drc=off:er=known:erd=off:fd=off:fde=none:flr=on:fsd=on:fsdmm=1:gs=on:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=1.1:sp=reverse_arity:uhcvi=on:urr=on_300",
    "dis-1002_64_aac=none:abs=on:acc=on:add=large:afp=100000:afq=2:amm=sco:anc=all_dependent:bsdmm=1:bsr=on:cond=fast:ep=RST:fd=off:fsd=on:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.7:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_300",
    "ott-1004_16_acc=model:afp=10000:afq=1:amm=off:bce=on:bsd=on:bsdmm=1:bsr=on:cond=on:ep=RSTC:erd=off:fde=none:flr=on:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:sac=on:sp=reverse_arity:updr=off_300",
    "ott-1_3:2_aac=none:acc=model:add=large:afp=4000:afq=2:afr=on:amm=off:anc=all:bce=on:bd=off:bsd=on:bsdmm=1:drc=off:er=known:fde=none:flr=on:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=1.5:sac=on:sp=occurrence:uhcvi=on:updr=off_300",
    "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:newcnf=on:nm=32:nwc=1.3:sp=reverse_arity:stl=30:updr=off:urr=ec_only_600",
    "ins+1002_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "dis+0_2:1_aac=none:acc=on:afp=100000:afq=1.2:afr=on:amm=sco:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=1:bsr=on:cond=fast:erd=off:flr=on:fsd=on:fsdmm=3:input_syntax=smtlib2:lcm=reverse:nwc=4:sac=on:sp=occurrence:urr=on_300",
    "dis+1002_2:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "ott+1010_128_add=large:afq=1.2:afr=on:amm=off:anc=none:bce=on:bd=off:bsr=on:cond=on:erd=off:fd=preordered:fde=none:flr=on:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.7:sas=zelmarn:sp=occurrence:updr=off:urr=on_300",
    "ott+2_16_acc=on:add=large:afq=1.4:afr=on:amm=sco:bsd=on:bsdmm=3:bsr=on:cond=on:erd=off:fde=none:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.3:sp=frequency:uhcvi=on:updr=off_300",
    "lrs-1_16_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off_300",
    "ott+1003_2_acc=on:add=large:afp=40000:afq=1:amm=sco:bce=on:bs=on:bsd=on:bsr=on:cond=on:ep=R:erd=off:fde=none:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=2:sas=zelmarn:sp=occurrence:updr=off:urr=on_300",
    "dis+11_1024_aac=none:abs=on:add=large:afp=4000:afq=2:afr=on:amm=sco:anc=none:bsdmm=1:cond=fast:drc=off:er=filter:erd=off:fd=off:fsd=on:fsdmm=3:fsr=off:input_syntax=smtlib2:sas=zelmarn:sfv=off:sp=reverse_arity:updr=off:urr=on_300",
    "dis+1003_16_acc=model:add=large:afp=10000:afq=1:amm=off:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=1:drc=off:ep=R:er=filter:input_syntax=smtlib2:inst=on:nwc=1.5:sp=reverse_arity:uhcvi=on:updr=off_300",
    "ott+1002_64_abs=on:add=off:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:bs=on:bsdmm=3:cond=on:drc=off:fde=none:flr=on:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nwc=2.5:sp=occurrence:updr=off:urr=on_300",
    "dis+1011_4:1_add=large:afq=1.1:afr=on:amm=sco:anc=none:bce=on:bd=off:bsr=on:cond=fast:ep=RSTC:er=filter:flr=on:fsd=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:nwc=3:sp=reverse_arity:urr=on_300",
    "lrs+1003_8_abs=on:acc=model:aer=off:afp=4000:afq=1:anc=all:bce=on:bd=off:bsd=on:bsdmm=3:bsr=on:er=filter:fsdmm=1:gsp=input_only:input_syntax=smtlib2:lcm=predicate:sfv=off:sp=reverse_arity:uhcvi=on:urr=on_300",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:fsr=off:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_300",
    "lrs-1010_4_aac=none:abs=on:acc=on:add=off:aer=off:afp=10000:afq=1.4:anc=none:bce=on:bsr=on:cond=fast:ep=RS:er=known:fd=off:fsr=off:input_syntax=smtlib2:lcm=predicate:nwc=5:sac=on:sp=occurrence:urr=on_300",
    "ins+11_2:3_av=off:cond=fast:fsr=on:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "lrs+1011_10_acc=on:add=large:afp=4000:afq=1.4:amm=sco:anc=all:bd=off:bs=on:bsd=on:cond=fast:drc=off:er=filter:erd=off:fd=preordered:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=2:sfv=off:sp=occurrence:uhcvi=on:updr=off:urr=on_300",
    "fmb+10_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:ss=axioms:updr=off_300",
    "ott-1003_5:1_aac=none:add=off:afq=1.4:amm=off:anc=all:bsdmm=1:bsr=on:drc=off:erd=off:fde=none:flr=on:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nwc=1.5:sac=on:sas=zelmarn:sp=occurrence:uhcvi=on:updr=off:urr=on_300",
    "ott+0_8:1_acc=model:add=large:afp=100000:afq=1.1:afr=on:bce=on:bsr=on:cond=fast:fde=none:flr=on:fsd=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=5:sas=zelmarn:uhcvi=on:urr=on_300",
    "ott-1003_5:1_aac=none:acc=on:add=off:afq=1.4:amm=off:anc=all:bce=on:bd=off:bsdmm=1:bsr=on:ep=RS:erd=off:fde=none:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=1.5:sac=on:sas=zelmarn:sp=occurrence:uhcvi=on:updr=off:urr=on_600",
    "fmb+10_1:2_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_600",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lcm=predicate:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_300",
    "lrs+0_14_add=large:afq=2:afr=on:bce=on:bsdmm=1:bsr=on:cond=on:ep=RSTC:er=known:erd=off:flr=on:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=4:sac=on:sas=zelmarn:sfv=off:sp=occurrence:updr=off:urr=on_300",
    "ott+2_3_add=off:afp=1000:afq=1:amm=off:anc=all:bce=on:bs=on:bsd=on:bsdmm=1:bsr=on:cond=fast:ep=R:erd=off:fde=none:flr=on:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=1.3:sac=on:sfv=off:sp=occurrence:uhcvi=on:urr=on_300",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=2:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_300",
    "dis-2_2:3_aac=none:acc=model:add=off:afp=10000:afq=1:amm=off:anc=none:bsdmm=3:cond=fast:drc=off:ep=RS:flr=on:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:nwc=1.3:sp=occurrence:urr=on_1200",
    "fmb+10_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:fsr=on:ile=on:nm=64:updr=off_300",
    "dis+1002_1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "dis+10_10_aac=none:add=large:afp=1000:afq=1.4:amm=off:bce=on:bd=off:bsd=on:bsdmm=1:bsr=on:drc=off:ep=RST:erd=off:fde=none:flr=on:fsd=on:fsr=off:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=2.5:sas=zelmarn:sp=frequency:uhcvi=on:urr=on_300",
    "lrs+1004_5:4_add=off:afp=100000:afq=1.1:afr=on:amm=off:bs=on:bsd=on:bsr=on:cond=on:ep=R:er=known:erd=off:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=4:sac=on:sas=zelmarn:sfv=off:sp=reverse_arity:uhcvi=on:urr=on_300",
    "dis-10_40_acc=on:add=off:afp=40000:afq=1.1:afr=on:amm=sco:anc=all_dependent:bce=on:bs=on:bsd=on:bsr=on:cond=on:drc=off:ep=R:erd=off:fde=none:fsd=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=10:sac=on:sas=zelmarn:sfv=off:sp=reverse_arity:updr=off:urr=on_300",
    "dis+11_12_acc=on:add=large:afp=1000:afq=1:amm=sco:anc=all_dependent:bs=on:cond=fast:drc=off:er=filter:flr=on:fsd=on:fsdmm=1:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nwc=1.5:sp=reverse_arity:uhcvi=on:updr=off:urr=on_300",
    "lrs-2_24_aac=none:abs=on:add=off:afp=1000:afq=1:amm=off:anc=all:bce=on:bd=off:bsd=on:bsr=on:ep=RSTC:er=known:erd=off:fsdmm=1:input_syntax=smtlib2:inst=on:nwc=1.2:sas=zelmarn:sp=frequency:uhcvi=on:updr=off_300",
    "ott+1004_3:1_aac=none:abs=on:acc=model:afp=100000:afq=1.4:afr=on:amm=off:anc=none:bce=on:bd=off:bsdmm=3:bsr=on:ep=RST:er=known:fde=none:flr=on:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=5:sas=zelmarn:sp=occurrence_600",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=64:nwc=1:uhcvi=on:updr=off_300",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_300",
    "dis+1011_1:2_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_300",
    "dis-1004_32_abs=on:add=large:aer=off:afp=100000:afq=1.1:afr=on:bd=off:bs=on:cond=fast:drc=off:ep=R:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=2.5:sac=on:sfv=off:sp=occurrence_300",
    "dis-4_24_abs=on:acc=on:afp=100000:afq=1.2:afr=on:amm=sco:bs=on:bsdmm=3:bsr=on:cond=on:erd=off:fde=none:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=2:sp=reverse_arity:urr=on_300",
    "ott-11_5_acc=on:add=large:afq=1.2:afr=on:amm=off:anc=all:bce=on:cond=on:ep=RST:erd=off:fd=preordered:flr=on:fsd=on:gs=on:input_syntax=smtlib2:lcm=reverse:nwc=10:sac=on:sfv=off:sp=occurrence:uhcvi=on:updr=off:urr=on_300",
    "dis-1004_64_add=large:afp=1000:afq=1:afr=on:amm=off:anc=all:bce=on:bs=on:bsd=on:bsdmm=3:bsr=on:cond=fast:ep=RST:fsd=on:fsdmm=3:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=predicate:nwc=1.2:sas=zelmarn:sfv=off:sp=reverse_arity:updr=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fde=none:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "dis+11_8:1_aac=none:abs=on:afp=4000:afq=1.2:amm=sco:anc=all:bd=off:bsd=on:ep=R:fde=none:input_syntax=smtlib2:nwc=2.5:sp=frequency:uhcvi=on_300",
    "dis+10_28_aac=none:abs=on:add=off:afp=1000:afq=1:afr=on:amm=sco:bd=off:bsd=on:bsdmm=3:bsr=on:er=known:erd=off:flr=on:fsd=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=2.5:sp=frequency:uhcvi=on:updr=off_300",
    "dis+2_1024_acc=on:add=off:afp=4000:afq=1.4:afr=on:amm=off:bce=on:bsd=on:bsr=on:cond=fast:ep=R:fd=off:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:sas=zelmarn:sp=reverse_arity:updr=off:urr=on_300",
    "dis+1011_2:3_add=large:afp=40000:afq=1.0:afr=on:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lcm=reverse:lma=on:lwlo=on:nwc=1:sac=on:sos=on:sp=occurrence:tac=axiom:tar=off:updr=off:urr=on_300",
    "dis+3_40_abs=on:acc=on:add=large:aer=off:afp=1000:afq=1:anc=all_dependent:bsd=on:bsdmm=3:cond=on:drc=off:er=known:fde=none:flr=on:fsdmm=3:input_syntax=smtlib2:nicw=on:nwc=1.7:sfv=off:sp=frequency:uhcvi=on:updr=off_300",
    "ott+10_64_acc=model:add=off:aer=off:afq=1:afr=on:anc=all:bce=on:bd=off:bs=on:bsd=on:bsr=on:cond=on:erd=off:fd=off:fde=none:flr=on:fsdmm=1:input_syntax=smtlib2:inst=on:nwc=1.3:sp=frequency_300",
    "dis+3_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_300",
    "dis+2_4_aac=none:add=large:afp=100000:afq=1.4:anc=none:bd=off:bsr=on:cond=on:ep=R:flr=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=1.2:sac=on:sas=zelmarn:sp=occurrence:updr=off:urr=on_300",
    "ott-1_8:1_aac=none:add=large:afp=1000:afq=1.1:amm=off:anc=all:bce=on:bd=off:bsd=on:bsdmm=3:drc=off:ep=RST:erd=off:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=4:sac=on:sas=zelmarn:sp=reverse_arity:uhcvi=on:urr=on_300",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:av=on:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=64:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_300",
    "fmb+10_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=2:updr=off_300",
    "ott+1010_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "ott-1003_4:1_aac=none:abs=on:acc=on:add=large:afp=1000:afq=2:afr=on:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=3:bsr=on:er=known:erd=off:fde=none:fsd=on:fsdmm=3:fsr=off:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.3:sas=zelmarn:sp=occurrence:updr=off:urr=on_300",
    "lrs-3_3_aac=none:add=off:afq=1:amm=sco:bd=off:bsdmm=3:bsr=on:cond=on:fsd=on:fsdmm=3:fsr=off:input_syntax=smtlib2:nwc=1.7:sfv=off:sp=frequency:uhcvi=on:urr=on_300",
    "lrs+2_4_add=off:afp=40000:afq=1.0:afr=on:amm=off:anc=none:bce=on:bd=off:fde=none:gs=on:gsem=on:lma=on:newcnf=on:nm=64:nwc=1.3:sas=z3:ss=axioms:stl=30:tha=off:thi=strong:uhcvi=on:updr=off:urr=on:uwa=one_side_interpreted_300",
    "fmb+1010_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=0:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "dis-11_32_aac=none:abs=on:acc=model:add=off:afq=1.2:afr=on:amm=off:anc=none:bsdmm=3:bsr=on:cond=fast:er=known:fsdmm=3:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=1.2:sp=occurrence:uhcvi=on:urr=on_300",
    "lrs-4_40_add=large:afp=40000:afq=1.1:afr=on:amm=off:bs=on:bsd=on:bsdmm=1:cond=on:drc=off:ep=R:erd=off:flr=on:fsdmm=3:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=2.5:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=on:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "ott+1011_4_abs=on:add=off:afq=2:anc=all_dependent:bd=off:bsdmm=3:cond=on:drc=off:ep=R:erd=off:fd=preordered:fde=none:flr=on:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.2:sfv=off:sp=occurrence_300",
    "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:newcnf=on:nm=16:nwc=2.5:sac=on:sas=z3:sos=on:sp=occurrence:updr=off_300",
    "dis+1011_3_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fde=unused:fsr=off:gsp=input_only:ile=on:irw=on:newcnf=on:nm=64:nwc=1.1:sas=z3:sos=all:sp=occurrence:uhcvi=on:updr=off_300",
    "lrs+1004_3:1_acc=model:aer=off:afp=4000:afq=1:afr=on:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=3:cond=fast:drc=off:ep=R:er=filter:erd=off:fd=off:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sfv=off:sp=reverse_arity:uhcvi=on_300",
    "fmb+10_1_av=off:bce=on:cond=fast:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:bd=preordered:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_300",
    "dis+1011_2_abs=on:afp=100000:afq=1.4:afr=on:amm=off:bd=off:bsd=on:bsdmm=3:bsr=on:cond=fast:ep=RS:er=filter:fsd=on:fsdmm=1:fsr=off:gs=on:input_syntax=smtlib2:lcm=reverse:nwc=2.5:sas=zelmarn:sfv=off:sp=occurrence:urr=on_300",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=predicate:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "dis-10_2:3_abs=on:acc=model:afp=100000:afq=1.4:afr=on:amm=off:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=3:cond=on:ep=R:er=known:fde=none:flr=on:fsdmm=1:fsr=off:gs=on:input_syntax=smtlib2:lcm=reverse:nwc=1.7:sp=frequency:updr=off:urr=on_300",
    "ott+4_10_aac=none:acc=on:add=large:aer=off:afp=10000:afq=1.1:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=3:bsr=on:fd=off:fde=none:flr=on:fsd=on:fsdmm=3:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=1.1:sas=zelmarn:sfv=off:sp=occurrence:uhcvi=on:updr=off:urr=on_300",
    "ott-2_28_abs=on:add=off:afq=1.2:afr=on:bce=on:bd=off:bs=on:bsd=on:cond=on:drc=off:er=known:fd=off:fde=none:fsdmm=1:gs=on:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=5:sac=on:sp=reverse_arity:urr=on_300",
    "lrs+4_5:4_aac=none:afp=40000:afq=2:afr=on:amm=sco:bce=on:bs=on:bsdmm=1:bsr=on:ep=RS:erd=off:fd=off:fde=none:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=1.7:sas=zelmarn:sfv=off:sp=occurrence_300",
    "dis+1002_1024_acc=on:add=large:afp=1000:afq=1.2:afr=on:amm=sco:anc=all_dependent:bce=on:bs=on:bsdmm=3:bsr=on:cond=on:ep=RS:er=filter:flr=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=1.5:sac=on:sas=zelmarn:sfv=off:sp=frequency:urr=on_300",
    "ott-2_2_aac=none:abs=on:add=large:aer=off:afp=4000:afq=1.2:afr=on:bd=off:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:er=known:erd=off:fde=none:flr=on:gs=on:gsp=input_only:input_syntax=smtlib2:nwc=1.3:sac=on:sfv=off:sp=frequency:uhcvi=on:urr=on_300",
    "ott-1_4:1_aac=none:abs=on:add=large:aer=off:afp=1000:afq=1.1:anc=all:bce=on:bsd=on:bsdmm=3:bsr=on:cond=on:erd=off:fde=none:flr=on:fsdmm=1:fsr=off:input_syntax=smtlib2:nicw=on:nwc=10:sp=reverse_arity:urr=on_300",
    "ott+1011_32_acc=on:add=off:afp=100000:afq=2:afr=on:amm=sco:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=3:bsr=on:fd=preordered:fde=none:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nwc=1.3:sp=occurrence:updr=off_600",
    "lrs+1011_2:3_add=off:afp=1000:afq=1.2:amm=sco:anc=all_dependent:bce=on:bs=on:bsr=on:cond=fast:ep=RSTC:fd=off:flr=on:fsd=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.5:sfv=off:sp=occurrence:updr=off:urr=on_300",
    "dis+1_128_aac=none:abs=on:acc=on:add=off:afp=40000:afq=1:afr=on:amm=off:bce=on:bd=off:bs=on:bsd=on:bsdmm=1:bsr=on:ep=RST:er=filter:erd=off:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nwc=2:sas=zelmarn:sp=frequency:urr=on_300",
    "ott-3_64_aac=none:acc=on:afp=40000:afq=1:amm=sco:bd=off:bs=on:bsd=on:bsr=on:erd=off:fde=none:fsdmm=1:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.1:sas=zelmarn:sp=occurrence:uhcvi=on:urr=on_300",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=64:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "lrs+1_3_abs=on:add=large:afp=100000:afq=1:afr=on:amm=sco:anc=none:bsr=on:ep=RST:fd=off:fsd=on:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.2:sac=on:sp=frequency:uhcvi=on:updr=off:urr=on_300",
    "fmb+10_1_av=off:bce=on:fde=unused:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_600",
    "ott+4_5_abs=on:add=large:afp=40000:afq=1:amm=off:anc=none:bce=on:bs=on:bsdmm=3:cond=fast:drc=off:ep=R:er=known:fd=preordered:flr=on:fsd=on:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=2.5:sas=zelmarn:sfv=off:sp=reverse_arity:urr=on_300",
    "dis+1004_10_aac=none:afp=4000:afq=1.2:afr=on:amm=sco:anc=all:bce=on:bd=off:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:ep=R:er=filter:flr=on:fsd=on:fsdmm=3:input_syntax=smtlib2:sp=reverse_arity:uhcvi=on_300",
    "ott-11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "fmb+10_5:4_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "lrs+4_16_aac=none:abs=on:acc=model:add=large:aer=off:afp=40000:afq=2:afr=on:anc=all:bs=on:bsd=on:bsdmm=1:cond=fast:drc=off:ep=RS:fsd=on:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=1.3:uhcvi=on:updr=off:urr=on_300",
    "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lcm=reverse:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_300",
    "lrs+4_32_aac=none:abs=on:acc=on:add=off:aer=off:afp=4000:afq=1:anc=none:bs=on:bsdmm=1:bsr=on:cond=on:er=known:erd=off:flr=on:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=reverse:sas=zelmarn:updr=off:urr=on_300",
    "dis-1010_24_acc=on:add=off:afp=10000:afq=1.4:amm=off:anc=all:bsd=on:bsr=on:cond=fast:ep=RSTC:er=known:fsd=on:fsdmm=3:fsr=off:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=4:uhcvi=on:updr=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=5:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "lrs+1003_14_aac=none:acc=on:add=large:afp=1000:afq=1.4:amm=off:bd=off:bsd=on:bsr=on:cond=on:erd=off:fde=none:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.5:sas=zelmarn:sfv=off:sp=frequency:updr=off:urr=on_300",
    "ott-2_5:4_aac=none:abs=on:acc=on:afq=1.4:amm=sco:anc=none:bd=off:bsdmm=1:bsr=on:cond=fast:drc=off:erd=off:fde=none:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:nicw=on:nwc=1.1:sp=reverse_arity:updr=off:urr=on_300",
    "dis-1004_8_add=off:afp=4000:afq=1.4:afr=on:amm=sco:bd=off:bsd=on:bsdmm=1:bsr=on:cond=fast:erd=off:fd=preordered:fsd=on:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=10:sp=occurrence:uhcvi=on:updr=off:urr=on_300",
    "lrs-11_10_acc=on:add=off:afp=4000:afq=1.4:afr=on:bce=on:bd=off:bsd=on:bsdmm=3:bsr=on:fd=off:fde=none:fsdmm=3:gs=on:input_syntax=smtlib2:inst=on:nwc=1.7:sac=on:urr=on_300",
    "ott+1002_64_abs=on:acc=on:add=off:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:bce=on:bs=on:bsd=on:bsdmm=3:cond=on:drc=off:fde=none:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=2.5:sp=occurrence:urr=on_300",
    "dis+10_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "fmb+10_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:lma=on:nm=64:updr=off_600",
    "lrs-3_2:1_aac=none:abs=on:acc=model:add=large:afp=4000:afq=1:anc=all_dependent:bce=on:bs=on:bsdmm=3:bsr=on:fd=preordered:flr=on:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=1.1:sas=zelmarn:sp=occurrence:uhcvi=on_300",
    "dis-1004_64_add=large:afp=1000:afq=1:afr=on:amm=off:anc=all:bs=on:bsd=on:bsdmm=3:bsr=on:cond=fast:fsd=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.2:sas=zelmarn:sfv=off:sp=reverse_arity:updr=off_300",
    "ott-11_6_aac=none:afq=2:afr=on:amm=sco:anc=all:bce=on:bsd=on:bsdmm=1:cond=on:drc=off:ep=RS:erd=off:fde=none:flr=on:fsdmm=1:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=5:sac=on:sas=zelmarn:sfv=off:uhcvi=on:updr=off:urr=on_300",
    "dis+1004_20_aac=none:acc=model:afp=4000:afq=1:amm=off:anc=none:bce=on:bd=off:bs=on:drc=off:erd=off:fd=off:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:inst=on:nicw=on:nwc=5:sas=zelmarn:sfv=off:sp=reverse_arity_300",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:ss=off:uhcvi=on:updr=off_300",
    "ott-2_5:4_aac=none:abs=on:acc=on:aer=off:afp=100000:afq=1.1:bce=on:bsd=on:bsdmm=3:cond=on:drc=off:ep=RS:fde=none:flr=on:fsdmm=3:fsr=off:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=2:sfv=off:updr=off:urr=on_300",
    "fmb+3_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "lrs+1011_2:3_add=off:afp=1000:afq=1.2:amm=sco:anc=all_dependent:bce=on:bd=off:bs=on:bsd=on:bsr=on:cond=fast:drc=off:ep=R:fd=off:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=1.5:sp=occurrence:urr=on_300",
    "lrs+1002_128_abs=on:acc=model:add=off:afp=4000:afq=1.4:amm=off:anc=all_dependent:bce=on:bsr=on:cond=on:ep=RS:erd=off:fd=off:fsd=on:fsr=off:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.1:sac=on:sas=zelmarn:sfv=off:uhcvi=on_300",
    "fmb+10_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:fsr=off:ile=on:nm=64:updr=off_300",
    "lrs+1002_3:2_abs=on:add=large:afp=100000:afq=2:amm=sco:anc=all:bce=on:bs=on:bsd=on:bsr=on:ep=R:er=filter:fd=preordered:flr=on:fsd=on:fsdmm=3:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.2:sas=zelmarn:sfv=off:sp=frequency:uhcvi=on_300",
    "dis+10_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_300",
    "lrs+1010_5_aac=none:abs=on:add=off:afp=1000:afq=1.2:amm=off:bce=on:bsdmm=1:cond=fast:drc=off:erd=off:fde=none:fsr=off:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nicw=on:nwc=2.5:sac=on:sas=zelmarn:sp=occurrence:updr=off:urr=on_300",
    "lrs+4_5_aac=none:abs=on:acc=on:add=off:afp=1000:afq=2:afr=on:amm=sco:anc=all_dependent:bce=on:bs=on:bsdmm=1:er=known:erd=off:fde=none:fsd=on:gs=on:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.2:sas=zelmarn:uhcvi=on:updr=off:urr=on_300",
    "lrs-2_24_aac=none:abs=on:add=off:afp=1000:afq=1:amm=off:anc=all:bd=off:bsd=on:bsr=on:ep=RS:er=known:erd=off:flr=on:fsd=on:fsdmm=1:gsp=input_only:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.2:sas=zelmarn:sfv=off:sp=frequency:uhcvi=on:updr=off_300",
    "dis+1010_40_abs=on:acc=on:add=off:afp=10000:afq=1.2:afr=on:amm=sco:anc=none:bs=on:bsd=on:bsdmm=3:bsr=on:cond=on:drc=off:erd=off:fd=off:fsr=off:input_syntax=smtlib2:nwc=1.1:sas=zelmarn_300",
    "dis+0_28_aac=none:abs=on:acc=model:afp=10000:afq=1.4:afr=on:amm=off:anc=all_dependent:bd=off:bsdmm=3:cond=on:drc=off:ep=RS:fd=preordered:fsd=on:gs=on:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=1.3:sas=zelmarn:sfv=off:sp=reverse_arity:uhcvi=on_300",
    "ott+1011_6_abs=on:acc=on:afq=1:amm=sco:anc=none:bce=on:bs=on:bsdmm=3:bsr=on:ep=RSTC:er=filter:fde=none:fsd=on:fsdmm=3:gs=on:gsp=input_only:input_syntax=smtlib2:nwc=2:sfv=off:urr=on_300",
    "ott+1011_64_aac=none:abs=on:acc=model:add=large:afp=10000:afq=1:afr=on:amm=off:anc=all:bce=on:bd=off:bsdmm=3:cond=on:ep=RSTC:er=filter:erd=off:fde=none:flr=on:fsd=on:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=5:sfv=off:sp=occurrence:uhcvi=on:updr=off:urr=on_300",
    "dis-1002_128_aac=none:abs=on:acc=on:add=off:afq=1.1:anc=none:bce=on:bsr=on:cond=fast:fd=preordered:flr=on:fsdmm=3:input_syntax=smtlib2:nicw=on:nwc=1.3:sac=on:sp=occurrence:updr=off:urr=on_300",
    "dis-1004_32_abs=on:add=large:aer=off:afp=100000:afq=1.1:afr=on:bs=on:bsd=on:cond=fast:ep=R:fde=none:flr=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=2.5:sac=on:sp=occurrence:urr=on_300",
    "lrs+11_10_aac=none:acc=on:afq=1.4:afr=on:amm=off:anc=all_dependent:bsd=on:cond=fast:drc=off:erd=off:fd=preordered:fde=none:flr=on:fsd=on:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:inst=on:nwc=2:sac=on:sas=zelmarn:sfv=off:sp=occurrence:uhcvi=on_300",
    "dis+1010_40_abs=on:acc=on:add=off:afp=10000:afq=1.2:afr=on:amm=sco:anc=none:bce=on:bs=on:bsdmm=3:bsr=on:cond=on:ep=RST:erd=off:fd=off:flr=on:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:lcm=reverse:nwc=1.1:sas=zelmarn:sfv=off:updr=off:urr=on_300",
    "ott+4_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:ile=on:inw=on:lcm=reverse:lma=on:nm=16:nwc=10:sac=on:sas=z3:stl=30:updr=off:urr=off_300",
    "dis+1011_4:1_anc=none:bd=preordered:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sac=on:sas=z3:sp=occurrence_300",
    "lrs+2_4_aac=none:afp=1000:afq=1.2:afr=on:anc=none:bs=on:bsr=on:cond=on:er=known:fd=preordered:flr=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.2:sac=on:sfv=off:sp=reverse_arity:uhcvi=on:updr=off:urr=on_300",
    "ott+3_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "dis-3_5:1_aac=none:abs=on:acc=on:afp=4000:afq=1.4:afr=on:amm=off:anc=all:bd=off:bsd=on:cond=fast:drc=off:ep=RSTC:er=filter:erd=off:flr=on:fsdmm=1:input_syntax=smtlib2:inst=on:lcm=reverse:nicw=on:nwc=1.3:sas=zelmarn:sfv=off:sp=frequency_300",
    "ins+2_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_600",
    "ott+11_1_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bs=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "fmb+10_2:1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "lrs+1_14_abs=on:acc=on:afq=1.4:anc=all:bce=on:bs=on:bsd=on:bsdmm=3:ep=R:er=filter:erd=off:fde=none:flr=on:fsd=on:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=5:sac=on:sas=zelmarn:sp=frequency:uhcvi=on:updr=off:urr=on_300",
    "dis-3_12_acc=on:add=off:afp=1000:afq=1.2:afr=on:amm=off:anc=all_dependent:bce=on:bd=off:bs=on:bsdmm=3:bsr=on:cond=fast:ep=RS:erd=off:fde=none:fsdmm=3:input_syntax=smtlib2:nwc=4:sac=on:sas=zelmarn:sp=reverse_arity:uhcvi=on_300",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=5:uhcvi=on:updr=off_300",
    "dis+10_128_add=large:afq=1:amm=off:anc=all_dependent:bs=on:bsdmm=1:cond=on:drc=off:erd=off:fsd=on:fsdmm=3:gs=on:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.3:sac=on:sas=zelmarn:sp=reverse_arity:uhcvi=on:updr=off_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lcm=predicate:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "lrs+1011_10_afp=100000:afq=1.2:anc=all_dependent:bce=on:bd=off:bsdmm=3:cond=on:drc=off:ep=R:er=filter:fd=preordered:fsdmm=1:gs=on:gsp=input_only:input_syntax=smtlib2:nwc=10:sas=zelmarn:sp=reverse_arity:uhcvi=on:updr=off:urr=on_300",
    "ott+11_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=off:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1:sas=z3:sp=reverse_arity:tha=off:urr=on_300",
    "lrs-3_3:1_aac=none:abs=on:add=off:afp=4000:afq=1.2:afr=on:amm=sco:anc=all_dependent:bd=off:bsd=on:bsdmm=3:cond=fast:drc=off:ep=RS:er=filter:fd=preordered:fde=none:fsd=on:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nicw=on:nwc=1.7:sac=on:sfv=off:sp=reverse_arity:urr=on_300",
    "fmb+11_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "ins-11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off_300",
    "lrs+4_2_abs=on:add=large:afp=1000:afq=2:afr=on:amm=sco:bs=on:bsd=on:cond=fast:drc=off:ep=RST:er=known:fd=preordered:flr=on:fsd=on:fsdmm=1:fsr=off:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.7:uhcvi=on:urr=on_300",
    "ott+1010_4_abs=on:acc=on:add=large:aer=off:afq=2:bce=on:bd=off:bsd=on:bsdmm=1:bsr=on:cond=on:ep=RS:fde=none:flr=on:fsd=on:fsdmm=3:fsr=off:gsp=input_only:input_syntax=smtlib2:nicw=on:nwc=1.2:sac=on:sas=zelmarn:sfv=off:sp=occurrence:uhcvi=on:updr=off:urr=on_300",
    "fmb+10_1_av=off:bce=on:bs=off:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "lrs-3_3_aac=none:acc=on:add=off:afq=1:amm=sco:bd=off:bsdmm=3:bsr=on:cond=on:ep=R:fde=none:fsd=on:fsdmm=3:fsr=off:input_syntax=smtlib2:lcm=reverse:nwc=1.7:sp=frequency:uhcvi=on:urr=on_300",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sos=all:sp=reverse_arity:tha=off:urr=on_300",
    "dis+11_8:1_aac=none:abs=on:afp=4000:afq=1.2:amm=sco:anc=all:bd=off:bsd=on:ep=RS:fde=none:input_syntax=smtlib2:lcm=reverse:nwc=2.5:sfv=off:sp=frequency:uhcvi=on:urr=on_300",
    "fmb+10_1_av=on:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "ott-1_7_aac=none:abs=on:afp=40000:afq=2:afr=on:amm=sco:bce=on:bsdmm=1:drc=off:ep=RST:er=known:erd=off:fde=none:fsd=on:input_syntax=smtlib2:inst=on:nicw=on:nwc=1.3:sas=zelmarn:urr=on_300",
    "dis+3_3:1_aac=none:add=off:afp=1000:afq=1:afr=on:amm=sco:anc=none:bd=off:bs=on:bsdmm=3:cond=on:ep=RST:fd=preordered:fde=none:fsr=off:gs=on:input_syntax=smtlib2:sas=zelmarn:sp=frequency:uhcvi=on_300",
    "fmb+10_3:2_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:updr=off_300",
    "dis-1010_5:1_abs=on:acc=model:add=large:afp=4000:afq=1.4:afr=on:amm=off:anc=all_dependent:bce=on:bs=on:bsdmm=3:bsr=on:cond=fast:er=known:erd=off:fd=off:flr=on:fsdmm=1:fsr=off:gsp=input_only:input_syntax=smtlib2:lcm=reverse:nwc=10:sas=zelmarn:sfv=off:sp=reverse_arity:updr=off_300",
    "fmb+10_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:irw=on:nm=64:updr=off_300",
    "fmb+10_1_av=off:bce=on:fde=none:fmbes=smt:fmbsr=1.6:ile=on:nm=64:ss=off:updr=off_300",
    "ott+1011_3:2_aac=none:add=large:afp=1000:afq=1.4:afr=on:amm=sco:anc=none:br=off:bs=on:bsr=on:cond=on:fsr=off:gs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nicw=on:nm=16:nwc=1.5:sac=on:sas=z3:sp=reverse_arity:tha=off:thi=all:updr=off:urr=on_300",
    "dis+11_10_add=off:afp=100000:afq=1.2:afr=on:amm=off:anc=none:cond=on:fsr=off:gs=on:gsem=on:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=64:nwc=10:sac=on:sas=z3:sp=reverse_arity_300",
    "ott+10_5_aac=none:acc=model:afp=100000:afq=1.1:afr=on:anc=all_dependent:bd=off:bs=on:bsdmm=3:drc=off:ep=RST:fde=none:flr=on:fsd=on:fsdmm=3:gs=on:input_syntax=smtlib2:inst=on:lcm=predicate:nwc=1.7:sac=on:sas=zelmarn:sp=occurrence:uhcvi=on:updr=off:urr=on_300",
    "lrs-1003_8_aac=none:acc=model:add=off:aer=off:afp=4000:afq=1.4:afr=on:anc=none:bd=off:bsdmm=1:bsr=on:cond=on:flr=on:fsdmm=3:fsr=off:gs=on:input_syntax=smtlib2:inst=on:lcm=reverse:nwc=1.1_300",
    "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:igbrr=0.3:igpr=on:igrp=200:igrpq=1.3:igrr=128/1:igs=1003:igwr=on:ile=on:irw=on:lcm=reverse:lma=on:newcnf=on:nm=2:nwc=1:uhcvi=on:updr=off:urr=off_300",
    "ott+10_3:2_abs=on:acc=on:afp=10000:afq=1:afr=on:amm=sco:anc=all_dependent:bs=on:bsdmm=1:bsr=on:cond=on:er=filter:fd=preordered:fde=none:fsd=on:fsr=off:gs=on:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=5:sac=on:sp=reverse_arity_300",
    "ott-11_1_acc=model:aer=off:afp=100000:afq=1.2:afr=on:anc=all:bce=on:bsd=on:bsdmm=3:cond=fast:drc=off:er=filter:erd=off:fd=preordered:fde=none:flr=on:fsdmm=1:gs=on:input_syntax=smtlib2:nwc=1.5:sac=on:sp=frequency:updr=off:urr=on_300",
    "dis-4_7_aac=none:abs=on:acc=on:add=off:afp=100000:afq=1.2:amm=off:bce=on:bd=off:bs=on:bsd=on:bsdmm=3:cond=fast:drc=off:erd=off:flr=on:fsd=on:input_syntax=smtlib2:lcm=reverse:nwc=4:sac=on:sp=occurrence:uhcvi=on:updr=off:urr=on_900",
    "dis-1003_20_aac=none:acc=on:add=large:afq=1.1:afr=on:amm=off:anc=all_dependent:bce=on:bsr=on:cond=fast:ep=R:fsd=on:fsr=off:input_syntax=smtlib2:lcm=predicate:nwc=1.7:sac=on:updr=off:urr=on_600",
    "dis-1_10_aac=none:abs=on:acc=on:add=off:afq=1.1:amm=sco:bd=off:bsd=on:bsdmm=1:bsr=on:ep=RS:erd=off:fde=none:flr=on:fsdmm=1:gs=on:input_syntax=smtlib2:lcm=predicate:nicw=on:nwc=1.5:sfv=off:sp=reverse_arity:uhcvi=on:urr=on_600",
    "dis+1002_5:1_aac=none:afp=4000:afq=1.1:afr=on:amm=sco:anc=none:br=off:bsr=on:cond=on:fsr=off:gs=on:gsem=on:gsp=input_only:ile=on:inw=on:irw=on:lma=on:newcnf=on:nm=32:nwc=1.1:sas=z3:sp=reverse_arity:ss=off:tha=off:urr=on_900",
    "fmb+10_1_av=off:bce=on:fmbes=smt:fmbsr=1.6:fde=none:ile=on:nm=64:updr=off_900",
    nullptr};

// The rows of the logics, in the order of the reader's logic table; the
// refused logics have none (nullptr).
const char* const* smtRow(unsigned logic)
{
  using namespace Parse;
  switch (logic) {
  case SMT_ALIA: return ROW_ALIA;
  case SMT_ALL: return ROW_NONE;
  case SMT_AUFDTLIA:
  case SMT_AUFDTLIRA:
  case SMT_AUFDTNIRA: return ROW_AUFDT_ARITHMETIC;
  case SMT_AUFLIA:
  case SMT_AUFLIRA: return ROW_AUFLIA;
  case SMT_AUFNIA: return ROW_AUFNIA;
  case SMT_AUFNIRA: return ROW_AUFNIRA;
  case SMT_LIA: return ROW_LIA;
  case SMT_LRA: return ROW_LRA;
  case SMT_NIA: return ROW_NIA;
  case SMT_NRA: return ROW_NRA;
  case SMT_UF: return ROW_UF;
  case SMT_UFDT: return ROW_UFDT;
  case SMT_UFDTLIA:
  case SMT_UFDTLIRA:
  case SMT_UFDTNIA:
  case SMT_UFDTNIRA: return ROW_UFDT_ARITHMETIC;
  case SMT_UFIDL: return ROW_UFIDL;
  case SMT_UFLIA: return ROW_UFLIA;
  case SMT_UFLRA: return ROW_UFLRA;
  case SMT_UFNIA: return ROW_UFNIA;
  default: return nullptr;
  }
}

} // namespace

void Schedules::getSmtcomp2018Schedule(const Shell::Property& property, Schedule& quick, Schedule& fallback)
{
  getSmtcomp2018Schedule(property.smtlibLogic(), quick, fallback);
}

void Schedules::getSmtcomp2018Schedule(unsigned logic, Schedule& quick, Schedule& fallback)
{
  using namespace Parse;
  if (logic == SMT_BV || logic == SMT_UFBV) {
    throw Lib::UserErrorException("Sorry, we don't deal with bit-vectors!");
  }
  if (logic >= SMT_UNDEFINED) {
    throw Lib::UserErrorException("This version cannot be used with this logic!");
  }
  const char* const* row = smtRow(logic);
  if (!row) {
    // every logic without a row is quantifier-free
    throw Lib::UserErrorException("Kein Kinderspiel, Bruder, use Z3 for quantifier-free problems!");
  }
  pushAll(row, quick);
  pushAll(SMT_FALLBACK, fallback);
}

// ---------------------------------------------------------------- large theories, 2017

namespace {

/*
 * The large-theory lists' known entries, whole and in their order, the
 * ones with "ss=priority" included (a selection this build does not know:
 * the runner that decodes them decides what to do with it). Every entry
 * runs 60 ds. Picks of bench/choose-schedule (measured on the TRAIN and
 * DEV problems that include axiom files only) go after them, dealt to the
 * four lists in turn: the entries that solve most of what the known
 * entries leave, at 3 s on 60 such problems.
 */
const char* const LTB_HH4[] = {
    "lrs+10_3_ep=RS:gs=on:gsem=off:nm=1024:nwc=1:stl=300:sd=2:ss=priority:sos=all:av=off_60",
    "dis+11_4_cond=on:gsp=input_only:gs=on:nm=0:nwc=1:sd=2:ss=axioms:st=1.5:sos=on:av=off:urr=on:updr=off:uhcvi=on_60",
    "lrs+11_2:3_br=off:cond=on:fde=none:gs=on:gsem=on:lwlo=on:nm=64:nwc=1:stl=300:sd=1:ss=axioms:st=2.0:sos=all:av=off:sp=occurrence:urr=on:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=10:ss=axioms:st=5.0:urr=on:updr=off_60",
    nullptr};

const char* const LTB_ISA[] = {
    "dis+1002_3_gs=on:gsem=off:nwc=1.2:sd=2:ss=axioms:st=3.0:sos=on:av=off:sp=reverse_arity:uhcvi=on_60",
    "dis+1011_3:2_bsr=unit_only:cond=fast:nwc=3:nicw=on:sd=3:ss=priority:add=off:afr=on:afp=10000:afq=1.2:uhcvi=on_60",
    "lrs+1010_1_cond=on:fde=none:gs=on:gsem=off:nwc=1:stl=300:sd=1:ss=axioms:st=3.0:sos=on:sac=on:afp=10000:afq=1.1:amm=sco:anc=none:urr=on:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=2:ss=axioms:st=1.5:urr=on:updr=off_60",
    nullptr};

const char* const LTB_HLL[] = {
    "ins+11_3_ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=2:ss=axioms:st=3.0:sos=all:av=off:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsaa=full_model:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=1:ss=axioms:st=2.0:sos=on:sac=on:afr=on:afp=10000:afq=1.0:amm=off:anc=none:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsaa=full_model:gsem=on:nm=64:nwc=1:sd=7:ss=axioms:st=1.2:sos=on:aer=off:afp=40000:afq=1.2:anc=none:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=2:ss=axioms:st=3.0:sos=on:sp=occurrence:updr=off_60",
    nullptr};

const char* const LTB_MZR[] = {
    "ott-11_8:1_bsr=unit_only:lcm=predicate:nwc=1:sd=2:ss=axioms:st=1.2:sos=all:av=off:sp=reverse_arity_60",
    "ott+1010_3:1_bs=unit_only:bsr=unit_only:br=off:ccuc=first:cond=fast:fde=unused:gs=on:gsem=on:nwc=1:sd=2:ss=axioms:sos=on:sac=on:aac=none:acc=on:aer=off:afp=1000:afq=2.0:anc=all_dependent:sp=reverse_arity:urr=on:updr=off_60",
    "ins+11_3_cond=fast:igbrr=0.7:igpr=on:igrr=1/32:igrp=700:igrpq=1.5:igs=1003:igwr=on:nwc=1:sd=1:ss=axioms:st=3.0:sos=all:av=off:sp=occurrence:uhcvi=on_60",
    "dis+11_5_60",
    nullptr};

size_t lengthOf(const char* const* entries)
{
  size_t n = 0;
  while (entries[n]) {
    n++;
  }
  return n;
}

} // namespace

void Schedules::ltb2017Hh4(Schedule& sched) { pushAll(LTB_HH4, sched); }
void Schedules::ltb2017Isa(Schedule& sched) { pushAll(LTB_ISA, sched); }
void Schedules::ltb2017Hll(Schedule& sched) { pushAll(LTB_HLL, sched); }
void Schedules::ltb2017Mzr(Schedule& sched) { pushAll(LTB_MZR, sched); }

void Schedules::ltb2017Default(Schedule& sched)
{
  // the first twenty of Hll, then by turns the k-th of Isa, Hh4 and Mzr and
  // the (20 + k)-th of Hll, for k up to 30; a list that is shorter is skipped
  size_t hll = lengthOf(LTB_HLL);
  for (size_t i = 0; i < 20 && i < hll; i++) {
    sched.push(Lib::vstring(LTB_HLL[i]));
  }
  for (size_t k = 0; k < 30; k++) {
    for (const char* const* list : {LTB_ISA, LTB_HH4, LTB_MZR}) {
      if (k < lengthOf(list)) {
        sched.push(Lib::vstring(list[k]));
      }
    }
    if (20 + k < hll) {
      sched.push(Lib::vstring(LTB_HLL[20 + k]));
    }
  }
}

void Schedules::getLtb2017Hh4Schedule(const Shell::Property&, Schedule& sched) { ltb2017Hh4(sched); }
void Schedules::getLtb2017IsaSchedule(const Shell::Property&, Schedule& sched) { ltb2017Isa(sched); }
void Schedules::getLtb2017HllSchedule(const Shell::Property&, Schedule& sched) { ltb2017Hll(sched); }
void Schedules::getLtb2017MzrSchedule(const Shell::Property&, Schedule& sched) { ltb2017Mzr(sched); }
void Schedules::getLtb2017DefaultSchedule(const Shell::Property&, Schedule& sched) { ltb2017Default(sched); }

} // namespace CASC
