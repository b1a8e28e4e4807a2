// The first entry of each large-theory list of 2017, standing in for the
// whole lists until they are built beside the other schedules; this file
// goes when they are.
#include "Portfolio/Schedules.hpp"

namespace CASC {

void Schedules::getLtb2017Hh4Schedule(const Shell::Property&, Schedule& schedule)
{
  schedule.push("lrs+10_3_ep=RS:gs=on:gsem=off:nm=1024:nwc=1:stl=300:sd=2:ss=priority:sos=all:av=off_60");
}

void Schedules::getLtb2017IsaSchedule(const Shell::Property&, Schedule& schedule)
{
  schedule.push("dis+1002_3_gs=on:gsem=off:nwc=1.2:sd=2:ss=axioms:st=3.0:sos=on:av=off:sp=reverse_arity:uhcvi=on_60");
}

void Schedules::getLtb2017HllSchedule(const Shell::Property&, Schedule& schedule)
{
  schedule.push("ins+11_3_ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:"
                "nwc=1:sd=2:ss=axioms:st=3.0:sos=all:av=off:updr=off:uhcvi=on_60");
}

void Schedules::getLtb2017MzrSchedule(const Shell::Property&, Schedule& schedule)
{
  schedule.push("ott-11_8:1_bsr=unit_only:lcm=predicate:nwc=1:sd=2:ss=axioms:st=1.2:sos=all:av=off:sp=reverse_arity_60");
}

void Schedules::getLtb2017DefaultSchedule(const Shell::Property& property, Schedule& schedule)
{
  getLtb2017HllSchedule(property, schedule);
}

} // namespace CASC
